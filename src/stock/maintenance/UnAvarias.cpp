/*
 * Shows one product's stock quantities in the session's company and lets the pending quantity be
 * set by hand. The lookup on the product code fills the description, and the change of that text
 * loads the figures. Enter in the pending box is caught before the form's usual key handling, and
 * the typed value is checked, confirmed and set inside a transaction. Entering the code box clears
 * the figures, so those of the last product do not stand beside a new code.
 */
#include "UnAvarias.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "stock/maintenance/TelasManutencao.h"
#include "stock/services/UnQuantidadesEstoque.h"

#include <QLineEdit>

namespace tavoren {

using namespace Qt::StringLiterals;

TFormAvarias::TFormAvarias(QWidget* parent) : TFormBase(parent)
{
    DefinirAjuda(this, kAjudaRecebimento);
    setObjectName(u"FormAvarias"_s);
    Componentes.Construir(AreaCliente(), DeclaracaoFormAvarias(), {});
    setWindowTitle(u"Avarias"_s);
    EditProDes = Componentes.Controle<QLineEdit>(u"EditProDes"_s);
    EditMult = Componentes.Controle<QLineEdit>(u"EditMult"_s);
    EditProCod->setMaxLength(8);
    TEventosControle::De(EditProCod)->OnKeyPress = [](QWidget*, QChar& Key) {
        // A space is let through untouched; other keys go to the numeric filter.
        if (Key != u' ')
            FiltrarTeclaNumerica(Key);
    };
    // A product accepted on leaving its code or taken from the list fills its description: its stock follows.
    connect(EditProDes, &QLineEdit::textChanged, this, [this] { MostrarEstoque(); });
}

void TFormAvarias::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormAvarias::LimparQuantidades()
{
    for (QLineEdit* e : {EditQtde, EditQtdeRes, EditQtdeBloq, EditQtdeDiverg, EditQtdeDisp, EditQtdePend})
        e->clear();
}

void TFormAvarias::EditProCodEnter() { LimparQuantidades(); }

void TFormAvarias::MostrarEstoque()
{
    LimparQuantidades();
    // Empty or non-numeric text converts to 0, so the test below covers it as well.
    const int produto = EditProCod->text().trimmed().toInt();
    if (produto <= 0 || EditProDes->text().trimmed().isEmpty())
        return;
    // The columns stand in the order of the boxes filled below and must move together with them.
    // The fifth is the free stock: 100 in stock less 10 reserved, 5 blocked, 3 pending and 2
    // divergent gives 80.
    const QVariantList linha =
        AbrirConsultaValor(u"select estqtde,estqtderes,estqtdebloq,estqtdediverg,estqtde-estqtderes-estqtdebloq-"
                           "estqtdepend-estqtdediverg as qtdedisp,estqtdepend from est where estprocod = :0 and "
                           "estempparcod = :1"_s,
                           QVariantList{produto, Sessao().Empresa})
            .toList();
    // Tells a product without a stock row, whose boxes stay empty, from one whose row holds nulls,
    // which are shown as 0.
    if (!ExisteRegistro(u"select 1 from est where estprocod = :0 and estempparcod = :1"_s,
                        QVariantList{produto, Sessao().Empresa}))
        return;
    int i = 0;
    for (QLineEdit* e : {EditQtde, EditQtdeRes, EditQtdeBloq, EditQtdeDiverg, EditQtdeDisp, EditQtdePend})
        e->setText(FormatFloat(u"0.####"_s, linha.value(i++).toDouble()));
}

void TFormAvarias::AtualizarPendente()
{
    bool inteiro = false;
    const int quantidade = EditQtdePend->text().trimmed().toInt(&inteiro);
    // Zero is accepted and leaves nothing pending; empty text, fractions and negative numbers are
    // refused.
    if (!inteiro || quantidade < 0) {
        MostrarMensagem(u"Informe corretamente a quantidade."_s, tmAdvertencia);
        return;
    }
    const int produto = EditProCod->text().trimmed().toInt();
    if (produto <= 0 || EditProDes->text().trimmed().isEmpty()) {
        MostrarMensagem(u"Informe o produto."_s, tmAdvertencia);
        EditProCod->setFocus();
        return;
    }
    if (MostrarMensagem(u"Deseja realmente atualizar a quantidade pendente?"_s, tmConfirmacao) != mrYes)
        return;
    try {
        // A refusal arrives as an exception: its text is shown and the typed quantity stays in the
        // box to be corrected.
        TControleTransacao::Executar(dbkuo(), this, [&] {
            DefinirEstoquePendente(dbkuo(), Sessao().Empresa, produto, quantidade, u"AVARIAS"_s,
                                   u"LANCAMENTO DE AVARIAS"_s, Sessao().Usuario);
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    LimparQuantidades();
    MostrarMensagem(u"Quantidade alterada."_s, tmInformacao);
    EditProCod->setFocus();
}

void TFormAvarias::tbSairClick() { close(); }

// Enter moves to the next control, but in "Qtde Pendente" it sets the quantity.
void TFormAvarias::FormKeyPress(QChar& Key)
{
    // The key is emptied and the base class skipped, so Enter does not also move the focus on.
    if ((Key == u'\r' || Key == u'\n') && focusWidget() == EditQtdePend) {
        Key = QChar();
        AtualizarPendente();
        return;
    }
    TFormBase::FormKeyPress(Key);
}

} // namespace tavoren
