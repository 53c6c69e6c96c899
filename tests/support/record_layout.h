// The public records are shared with callers byte for byte: a table of
// their fields' places, checked in one loop that names the field that moved.
#ifndef KEM_TESTS_SUPPORT_RECORD_LAYOUT_H
#define KEM_TESTS_SUPPORT_RECORD_LAYOUT_H

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

namespace kemtest {

struct FieldAt {
    const char *field;
    size_t actual;
    size_t expected;
};

inline void ExpectFieldsAt(std::initializer_list<FieldAt> fields) {
    for (const FieldAt &f : fields)
        EXPECT_EQ(f.actual, f.expected) << f.field;
}

} // namespace kemtest

// One row of the table: the record, the field and where it must stand.
#define KEM_FIELD_AT(record, field, offset) \
    kemtest::FieldAt { #record "." #field, offsetof(record, field), offset }

#endif
