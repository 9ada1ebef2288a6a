// The pages' element names in the real game: every named element is found
// by its full "page.element" name and by its element part alone, so the
// script runner's report, which asks by the part, never reads another
// page's element; and the pages the screens build are found by name.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/application.h"
#include "platform/system.h"

namespace {

class ElementNames : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetUnattended(true);
    setenv("ALSOFT_DRIVERS", "null", 0);
    ASSERT_TRUE(app.Initialize());
    ui = app.game->renderer->GetUIManager();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override { app.Shutdown(); }

  Application app;
  UIManager* ui = nullptr;
};

TEST_F(ElementNames, EveryNamedElementIsFoundByItsFullNameAndByItsElementPart) {
  size_t named = 0;
  for (const auto& element : ui->Elements()) {
    const std::string& name = element->name;
    if (name.empty()) continue;
    ++named;
    const size_t dot = name.find('.');
    ASSERT_NE(dot, std::string::npos) << name;
    EXPECT_EQ(ui->Find(name), element.get()) << name;
    EXPECT_EQ(ui->Find(name.substr(dot + 1)), element.get()) << name << " shares its element part";
  }
  EXPECT_GT(named, 0u);
  EXPECT_EQ(ui->Find("cursorImage"), ui->GetCursorImage());
  EXPECT_EQ(ui->Find("splash.noSuchElement"), nullptr);
  EXPECT_EQ(ui->Find(""), nullptr) << "unnamed elements are not found";
}

TEST_F(ElementNames, APageIsFoundByNameWithTheElementsItWasBuiltWith) {
  for (const std::string page : {"mainMenu", "credits", "pause", "gameOver", "glossary"}) {
    const ElementList* elements = ui->FindPage(page);
    ASSERT_NE(elements, nullptr) << page;
    ASSERT_FALSE(elements->empty()) << page;
    // The glossary's last element is the options page's Back button.
    const size_t own = page == "glossary" ? elements->size() - 1 : elements->size();
    for (size_t i = 0; i < own; ++i) {
      const std::string& name = (*elements)[i]->name;
      if (!name.empty()) {
        EXPECT_EQ(name.rfind(page + ".", 0), 0u) << name << " in " << page;
      }
    }
  }
  EXPECT_EQ(ui->FindPage("splash"), nullptr) << "the splash's logos take turns and form no page";
}

}  // namespace
