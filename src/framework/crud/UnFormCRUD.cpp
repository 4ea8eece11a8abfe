#include "UnFormCRUD.h"

#include "BotoesCadastro.h"
#include "ConstrutorTela.h"

#include <QVBoxLayout>

namespace tavoren {

TFormCRUD::TFormCRUD(QWidget* parent)
    : TFormCRUDDataSet(parent)
{
    using F = TFormCRUD;
    static const TDeclaracaoTela barra{
        Tela("", "").Margens(0),
        BotaoCadastro("tbNovo").Em(&F::tbNovo),
        BotaoCadastro("tbAlterar").Em(&F::tbAlterar),
        BotaoCadastro("tbGravar").Em(&F::tbGravar),
        BotaoCadastro("tbExcluir").Em(&F::tbExcluir),
        BotaoCadastro("tbBuscar").Em(&F::tbBuscar),
        BotaoCadastro("tbImprimir").Em(&F::tbImprimir),
        BotaoCadastro("tbListagem").Em(&F::tbListagem),
        BotaoCadastro("tbCopiar").Em(&F::tbCopiar),
        BotaoCadastro("tbAjuda").AoClicar(&F::tbAjudaClick).Em(&F::tbAjuda),
        BotaoCadastro("tbSair").AoClicar(&F::tbSairClick).Em(&F::tbSair),
        Espaco(),
    };
    // The toolbar stands above the screen's own area.
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    TConstrutorTela(this).Construir(ToolBar1, barra);
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, ToolBar1);
}

} // namespace tavoren
