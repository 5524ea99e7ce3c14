#include "Ui/front/LoginUI.h"

#include "Globals.h"
#include "Record.h"
#include "engine/Director.h"

namespace hg {

NodePtr LoginUI::Create(bool)
{
    Record::GetInstance().Init();
    Record::GetInstance().Load();
    return Node::Create(g_vSize); // TODO
}

void BeforeOpenQuitAlert()
{
    Director::Get().Quit(); // TODO
}

} // namespace hg
