/*
 * Maintains the company's sales restrictions, each a quantity and a number of days for one product
 * in one packaging. Carregar reads them into a dataset with cached updates; while altering,
 * IncluiRestr adds or changes a row from the entry fields, and EditProcodExit offers to change or
 * delete a product already listed. None of this reaches the database until tbGravarClick passes
 * the whole list to GravarRestricoesVenda and loads it again. m_alterando, set through modo(),
 * guards the entry and saving steps.
 */
#include "UnFormRestrVenda.h"

#include "UnRestricoesVenda.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

TFormRestrVenda::TFormRestrVenda(QWidget* parent) : TFormBase(parent), DsRestr(&QRestr, false)
{
    // "Ajuda" opens the screen's help, which has no context of its own.
    DefinirAjudaBotao(this, 0);
    QRestr.Name = QStringLiteral("QRestr");
    QRestr.SetCachedUpdates(true);
    // Descriptions come from subselects rather than joins, so a restriction whose product or
    // packaging isn't found still appears, with a null description.
    QRestr.SetSQL(QStringLiteral(
        "select \nrestrvendaempparcod \n,restrvendacliparcod \n,restrvendaprocod \n,(select prodes from pro where procod = "
        "restrvendaprocod) as prodes \n,(select proref from pro where procod = restrvendaprocod) as proref \n"
        ",restrvendauvecod \n,(select uvedes from uve where uvecod = restrvendauvecod) as prouvedes \n,restrvendaqtde \n"
        ",restrvendadias \nfrom restrvenda \nwhere restrvendaempparcod = :0 \norder by  prodes "));
    QRestr.SetFieldDefs({TFieldDef("restrvendaempparcod"), TFieldDef("restrvendacliparcod"),
                         TFieldDef("restrvendaprocod"), TFieldDef("prodes").Size(120), TFieldDef("proref"),
                         TFieldDef("restrvendauvecod"), TFieldDef("prouvedes").Size(60),
                         TFieldDef("restrvendaqtde").DataType(TFieldType::ftFloat).Format(QStringLiteral("#,##0.00")),
                         TFieldDef("restrvendadias").DataType(TFieldType::ftInteger)});
    Componentes.Construir(AreaCliente(), DeclaracaoFormRestrVenda(), {{"restr", &DsRestr}});
    // These controls are fetched by name, which works only once Construir has made them.
    EditUvecod = Componentes.Controle<QLineEdit>(QStringLiteral("EditUvecod"));
    EditProdes = Componentes.Controle<QLineEdit>(QStringLiteral("EditProdes"));
    EditUvedes = Componentes.Controle<QLineEdit>(QStringLiteral("EditUvedes"));
    EditUn = Componentes.Controle<QLineEdit>(QStringLiteral("EditUn"));
    EditMult = Componentes.Controle<QLineEdit>(QStringLiteral("EditMult"));
    EditUvecod->hide(); // the packaging's code travels with the entry, unseen
    // The days are the last entry, so Enter there completes the item.
    LigarEnterNumerico(EditDias, [this] { IncluiRestr(); });
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    modo(false);
}

TFormRestrVenda::~TFormRestrVenda() = default;

void TFormRestrVenda::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // Showing the form again keeps the open list with any unsaved changes.
    if (!QRestr.Active())
        Carregar();
}

// Also discards pending changes, so it serves both the first load and the reload after saving.
void TFormRestrVenda::Carregar()
{
    QRestr.Close();
    QRestr.CancelUpdates();
    QRestr.Open(ObterCodigoEmpresa());
    modo(false);
}

void TFormRestrVenda::modo(bool Alterando)
{
    m_alterando = Alterando;
    tbAlterar->setEnabled(!Alterando);
    tbSair->setEnabled(!Alterando);
    tbGravar->setEnabled(Alterando);
    // DBGrid1DblClick takes the enabled state of EditProcod as its sign that the list may be
    // changed.
    for (QLineEdit* e : {EditProcod, EditQtde, EditDias})
        e->setEnabled(Alterando);
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("sbProduto")))
        b->setEnabled(Alterando);
    StatusBar1->DefinirTextoPainel(1, Alterando ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
}

// Includes the hidden EditUvecod; otherwise the packaging of the last item would carry over to the
// next product.
void TFormRestrVenda::limparEntrada()
{
    for (QLineEdit* e : {EditProcod, EditUvecod, EditProdes, EditUvedes, EditUn, EditMult, EditQtde, EditDias})
        e->clear();
}

void TFormRestrVenda::tbAlterarClick()
{
    modo(true);
    EditProcod->setFocus();
}

void TFormRestrVenda::EditProcodExit()
{
    const int produto = EditProcod->text().trimmed().toInt();
    // Locate does more than test: it moves to the row found, and the reads and Delete() below work
    // on that row.
    if (!m_alterando || produto <= 0 || !QRestr.Locate(QStringLiteral("restrvendaprocod"), produto))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        EditProdes->setText(QRestr[u"prodes"].AsString());
        EditUvecod->setText(QRestr[u"restrvendauvecod"].AsString());
        EditUvedes->setText(QRestr[u"prouvedes"].AsString());
        EditQtde->setText(QRestr[u"restrvendaqtde"].DisplayText());
        EditDias->setText(QRestr[u"restrvendadias"].AsString());
        EditQtde->setFocus();
        return;
    }
    // Removes the row from the cached list only; the database changes on "Gravar". Any answer
    // other than "mrAlterar" ends with the entry cleared.
    if (r == QLatin1String("mrExcluir"))
        QRestr.Delete();
    limparEntrada();
}

bool TFormRestrVenda::IncluiRestr()
{
    if (!m_alterando)
        return false;
    // Returns true when the field is blank, after warning and focusing it. The "||" chain below
    // stops at the first such field, so the user sees one message at a time.
    const auto falta = [](QLineEdit* e, const char* m) {
        if (!e->text().trimmed().isEmpty())
            return false;
        MostrarMensagem(QString::fromUtf8(m), tmAdvertencia);
        e->setFocus();
        return true;
    };
    if (falta(EditProcod, "Informe o código.") || falta(EditQtde, "Informe a Quantidade.")
        || falta(EditDias, "Informe os Dias."))
        return false;
    const std::optional<TDecimal> qtde = TDecimal::DeTextoDigitado(EditQtde->text());
    // The flag tells a typed "0", which is accepted, from text such as "abc", for which toInt()
    // also returns 0.
    bool diasOk = false;
    const int dias = EditDias->text().trimmed().toInt(&diasOk);
    if (!qtde || !diasOk) {
        MostrarMensagem(QStringLiteral("Informe a quantidade como número e os dias como número inteiro."),
                        tmAdvertencia);
        (qtde ? EditDias : EditQtde)->setFocus();
        return false;
    }
    const int produto = EditProcod->text().trimmed().toInt(), embalagem = EditUvecod->text().trimmed().toInt();
    // Ties the packaging to the product. If code 40 belongs to product 20 and the user types
    // product 15 over it, the entry is refused; a blank packaging is looked up as 0.
    if (!ExisteRegistro(QStringLiteral("select 1 from uve where uvecod = :0 and uveprocod = :1"),
                        QVariantList{embalagem, produto})) {
        MostrarMensagem(QStringLiteral("Escolha a embalagem do produto na lista."), tmAdvertencia);
        EditProcod->setFocus();
        return false;
    }
    // Product and packaging together are the key: entering the same pair again with quantity 10
    // instead of 5 changes the row, while another packaging of the product gets a row of its own.
    if (QRestr.Locate(QStringLiteral("restrvendaprocod;restrvendauvecod"), QVariantList{produto, embalagem}))
        QRestr.Edit();
    else
        QRestr.Append();
    QRestr[u"restrvendaempparcod"].SetValue(ObterCodigoEmpresa());
    QRestr[u"restrvendaprocod"].SetValue(produto);
    // The subselects ran only when the list was loaded, so a row entered here has to fetch its own
    // descriptions.
    QRestr[u"prodes"].SetValue(AbrirConsultaValor(QStringLiteral("select prodes from pro where procod = :0"), produto));
    QRestr[u"proref"].SetValue(AbrirConsultaValor(QStringLiteral("select proref from pro where procod = :0"), produto));
    QRestr[u"restrvendauvecod"].SetValue(embalagem);
    QRestr[u"prouvedes"].SetValue(AbrirConsultaValor(QStringLiteral("select uvedes from uve where uvecod = :0"), embalagem));
    QRestr[u"restrvendaqtde"].SetAsDecimal(*qtde);
    QRestr[u"restrvendadias"].SetValue(dias);
    QRestr.Post();
    limparEntrada();
    EditProcod->setFocus();
    return true;
}

// Follows the same path as typing the code, so the question about an existing product appears here
// too.
void TFormRestrVenda::DBGrid1DblClick()
{
    if (!EditProcod->isEnabled() || QRestr.IsEmpty())
        return;
    EditProcod->setText(QRestr[u"restrvendaprocod"].AsString());
    EditProcodExit();
}

bool TFormRestrVenda::tbGravarClick()
{
    if (!m_alterando)
        return true;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aplicar as alterações?"), tmConfirmacao) != 6)
        return false;
    // Carries unchanged rows as well as changed ones; a deleted restriction shows only by its
    // absence. A null quantity is passed as a default TDecimal.
    QList<TRestricaoVenda> lista;
    QRestr.VisitarRegistros([&](bool) {
        lista << TRestricaoVenda{QRestr[u"restrvendaprocod"].AsInteger(), QRestr[u"restrvendauvecod"].AsInteger(),
                                 QRestr[u"prodes"].AsString(), QRestr[u"prouvedes"].AsString(),
                                 QRestr[u"restrvendaqtde"].IsNull() ? TDecimal() : QRestr[u"restrvendaqtde"].AsDecimal(),
                                 QRestr[u"restrvendadias"].AsInteger()};
    });
    // An exception leaves the form altering with the list intact, so the user can correct it and
    // save again.
    try {
        TAguarde aguarde(2);
        GravarRestricoesVenda(dbkuo(), ObterCodigoEmpresa().toInt(), lista);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // Reading back replaces the cached rows with what was stored and returns to consulting.
    Carregar();
    return true;
}

} // namespace tavoren
