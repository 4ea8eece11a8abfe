/*
 * Lets the user choose one reprocessing product and the quantity that stands for it, then offers
 * both to the callback given at construction. A code that is typed, picked in the search or passed
 * to Preencher goes through EditProCodExit, which fills the other product fields from the same
 * joined source the search lists, so both accept the same products. Only the code and the quantity
 * leave the dialog. When the callback returns false the dialog stays open with what was typed.
 */
#include "UnOPIncluiMPReprocesso.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"

#include <QLineEdit>

namespace tavoren {

namespace {

// Products with reprocessing stock in the company (:1), with their main packaging.
const char* const kOrigem = "pro join uve on uveprocod = procod and uvetipo = 'P' join est on estprocod = procod and "
                            "estempparcod = :1 and estqtdereprocesso > 0";

} // namespace

TFormOPIncluiMPReprocesso::TFormOPIncluiMPReprocesso(TAceitar Aceitar, QWidget* parent)
    : TFormBase(parent), m_aceitar(std::move(Aceitar))
{
    setObjectName(QStringLiteral("FormOPIncluiMPReprocesso"));
    // The Edit pointers are null until this call creates the controls, so the hiding and the key
    // handlers below have to come after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormOPIncluiMPReprocesso(), {});
    setWindowTitle(QStringLiteral("Incluir Matéria Prima de Reprocesso"));
    // These two still receive the lookup's packaging code and reference; they are only kept off
    // the screen.
    for (QLineEdit* e : {EditUveCod, EditProRef})
        e->hide();
    // A space opens the search and is swallowed, and other printable characters that are not
    // digits are dropped. Control characters such as backspace are not printable and pass through.
    TEventosControle::De(EditProCod)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QLatin1Char(' ')) {
            Key = QChar();
            bbProClick();
        } else if (Key.isPrint() && !Key.isDigit()) {
            Key = QChar();
        }
    };
    TEventosControle::De(EditQtdeEquivalente)->OnKeyPress = [this](QWidget*, QChar& Key) {
        FiltrarTeclaDecimal(Key, EditQtdeEquivalente->text());
    };
}

// Setting the text from code does not move the focus, so the lookup that normally follows leaving
// the field is called by hand.
void TFormOPIncluiMPReprocesso::Preencher(int Produto, double Quantidade)
{
    EditProCod->setText(QString::number(Produto));
    EditProCodExit();
    EditQtdeEquivalente->setText(FloatToStr(Quantidade));
}

void TFormOPIncluiMPReprocesso::EditProCodExit()
{
    // The order of the parameters matters: :0 is the product code and :1, already inside kOrigem,
    // is the company. Blank text converts to 0 and is looked up like any other code.
    const QVariantList r = AbrirConsultaValorPorNumero(
                               dbkuo(),
                               QStringLiteral("select prodes, uvecod, uvedes, uveun, estqtdereprocesso, estcustocompra, "
                                              "proref from %1 where procod = :0")
                                   .arg(QLatin1String(kOrigem)),
                               QVariantList{EditProCod->text().trimmed().toInt(), Sessao().Empresa})
                               .toList();
    // With no matching row the list is empty and value() yields an invalid QVariant, so the
    // previous product's texts are cleared.
    EditProDes->setText(r.value(0).toString());
    EditUveCod->setText(r.value(1).toString());
    EditUveDes->setText(r.value(2).toString());
    EditUN->setText(r.value(3).toString());
    EditQtdeDisp->setText(r.isEmpty() ? QString() : FormatFloat(QStringLiteral("#,##0.000"), r.value(4).toDouble()));
    EditEstCustoCompra->setText(r.isEmpty() ? QString()
                                            : FormatFloat(QStringLiteral("#,##0.00"), r.value(5).toDouble()));
    EditProRef->setText(r.value(6).toString());
}

void TFormOPIncluiMPReprocesso::bbProClick()
{
    TConsultaBusca lista({TColunaBusca("procod", "Código"), TColunaBusca("prodes", "Descrição"),
                          TColunaBusca("uvecod", "Emb"), TColunaBusca("uvedes", "Embalagens"), TColunaBusca("uveun", "UN"),
                          TColunaBusca("estqtdereprocesso", "Qtde_Reprocesso"),
                          TColunaBusca("estcustocompra", "Custo_Compra"), TColunaBusca("proref", "Referencia")},
                         QString::fromLatin1(kOrigem), {}, QVariantList{Sessao().Empresa}, 1);
    lista.Limitar(true, 100);
    // The search is given only the code field, so a confirmed choice runs the lookup to fill the
    // rest.
    if (MostrarPesquisaControles({EditProCod}, {}, lista, false, true, true))
        EditProCodExit();
}

void TFormOPIncluiMPReprocesso::bbOKClick()
{
    // Dots are taken as thousands separators and removed first, so "1.250" is read as 1250. Text
    // that cannot be converted becomes 0, and it is left to the callback to judge it.
    const double quantidade = StrToFloatDef(EditQtdeEquivalente->text().trimmed().remove(QLatin1Char('.')), 0);
    // An empty std::function would throw when called, hence the test; without a callback OK leaves
    // the dialog open.
    if (m_aceitar && m_aceitar(EditProCod->text().trimmed().toInt(), quantidade))
        SetModalResult(mrOk);
}

void TFormOPIncluiMPReprocesso::bbCancelarClick() { SetModalResult(mrCancel); }

void TFormOPIncluiMPReprocesso::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Esc cancels like the Cancelar button. The key is zeroed and the base handler skipped, so the
    // form does not act on it a second time.
    if (Key == Qt::Key_Escape) {
        Key = 0;
        SetModalResult(mrCancel);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
