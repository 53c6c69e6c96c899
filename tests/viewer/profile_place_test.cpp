// Where the viewer keeps its profile: in the folder it starts in when one is
// there, otherwise in the user's configuration folder (created on first use).
#include "viewer_fixture.h"

namespace fs = std::filesystem;

TEST_F(ViewerTest, ProfileLivesInTheConfigurationFolderUnlessOneIsAtHand) {
    std::string home = (dir / "home").string();
    WriteDictionaries(home + "/KEM");
    WriteHelp();
    // No profile anywhere: it is created under ~/.config/kem.
    EXPECT_EQ(ProfilePath(), home + "/.config/kem/KEMOS2.INI");
    ASSERT_TRUE(ViewerStart());
    EXPECT_TRUE(fs::exists(home + "/.config/kem/KEMOS2.INI"));
    EXPECT_FALSE(fs::exists(dir / "KEMOS2.INI"));
    ViewerCleanup();
    // $XDG_CONFIG_HOME moves it; a relative value does not count.
    setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    EXPECT_EQ(ProfilePath(), (dir / "cfg" / "kem" / "KEMOS2.INI").string());
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
    EXPECT_EQ(ProfilePath(), home + "/.config/kem/KEMOS2.INI");
    unsetenv("XDG_CONFIG_HOME");
    // A profile in the folder the viewer starts in wins.
    WriteProfile();
    EXPECT_EQ(ProfilePath(), "./KEMOS2.INI");
}
