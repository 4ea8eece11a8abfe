#pragma once
// The tax-rule screens' bulk road (the screens by product and by NCM share it): the first row's group typed, Ctrl+F7
// from it over every listed key, and "&Gravar" answered yes.
#include "fiscalbooks/taxrules/UnFormTribPro.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/ScriptedAnswers.h"

#include <QTest>

namespace tavoren::bench {

inline void RepetirEGravar(TFormTribPro& f, test::ScriptedAnswers& respostas, int Grupo)
{
    f.QueryRegras.Edit();
    f.QueryRegras[u"gtcod"].SetAsInteger(Grupo);
    f.QueryRegras.Post();
    respostas.Responder(mrYes);
    f.DBGridRegras->setFocus();
    QTest::keyClick(f.DBGridRegras, Qt::Key_F7, Qt::ControlModifier);
    respostas.Responder(mrYes).Responder(mrOk);
    f.tbGravarClick();
}

} // namespace tavoren::bench
