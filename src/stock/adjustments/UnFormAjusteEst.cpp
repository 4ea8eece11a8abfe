/*
 * Shows saved stock adjustments and takes in new ones, with m_inserindo deciding which controls
 * are open. A new adjustment lives in QAjuste and its lines in QAjusteItem, both only in memory
 * until saved. Leaving the product field finds a product and packaging, CarregarEmbalagemEstoque
 * fills the panel and m_estoque, and Enter in the quantity turns the panel into a grid line.
 * Saving copies the lines into a TAjusteEstoque for GravarAjusteEstoque, then loads the stored
 * adjustment by the code it returns. CarregarAjuste is the way back to viewing, with code 0 for a
 * blank screen.
 */
#include "UnFormAjusteEst.h"

#include "framework/search/ModoBuscaProduto.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace tavoren {

namespace {

// `:0` is the adjustment and `:1` the company. Stock is kept in base units and shown here in
// packages of the line: 120 units with a multiplier of 12 show as 10. A null or zero multiplier
// counts as 1, which avoids dividing by zero. The left joins keep a line visible when its product,
// packaging or stock row no longer exists.
const char* const kItens =
    "select ai.*, p.prodes, p.proref, u.uvecodbar, coalesce(e.estqtde, 0) / coalesce(nullif(ai.ajusteestiuvemult, 0), "
    "1) as qtdeest, (coalesce(e.estqtde, 0) - coalesce(e.estqtderes, 0) - coalesce(e.estqtdebloq, 0) - "
    "coalesce(e.estqtdepend, 0)) / coalesce(nullif(ai.ajusteestiuvemult, 0), 1) as qtdeestdisp from ajusteesti ai "
    "left join pro p on p.procod = ai.ajusteestiprocod left join uve u on u.uvecod = ai.ajusteestiuvecod left join "
    "est e on e.estprocod = ai.ajusteestiprocod and e.estempparcod = :1 where ai.ajusteestiajusteestcod = :0 "
    "order by p.prodes, ai.ajusteestiuvecod";

// The first product of the mode's condition (:0 the typed text) with a sale-available packaging and a sale-available
// stock row of the company (:1): its code, description, that packaging and how many such packagings it has.
const char* const kLocalizar =
    "select p.procod, p.prodes, u.uvecod, u.uvedes, u.uveun, u.uvemult, (select count(*) from uve x where "
    "x.uveprocod = p.procod and x.uvedispven = 'S'%2) from pro p join uve u on u.uveprocod = p.procod and "
    "u.uvedispven = 'S' join est e on e.estprocod = p.procod and e.estempparcod = :1 and e.estdispven = 'S' "
    "where %1 order by (u.uvetipo = 'P') desc, u.uvecod limit 1";

const QString kInteiro = QStringLiteral("#,##0");

// Every packaging of the products whose description holds the typed text; the row fills the product, the
// packaging and the description.
TConsultaBusca ListaProdutos()
{
    return TConsultaBusca({TColunaBusca("procod", "codigo"), TColunaBusca("uvecod", "EmbCod"),
                           TColunaBusca("prodes", "descricao"), TColunaBusca("uvedes", "Embalagem"),
                           TColunaBusca("cast(proref as varchar(15))", "Referencia"),
                           TColunaBusca("cast(uvecodbar as varchar(20))", "Codigo_Barra")},
                          QStringLiteral("pro join uve on uveprocod = procod"), {}, {}, 2);
}

// The product's sale-available packagings with a sale-available stock row of the company, searched by code.
TConsultaBusca ListaEmbalagens(int Produto, int Empresa)
{
    // The column order matters: LocalizarProduto passes its edits in this same order, the two
    // codes first, then description, packaging, unit and multiplier.
    return TConsultaBusca({TColunaBusca("procod"), TColunaBusca("uvecod"), TColunaBusca("prodes"),
                           TColunaBusca("uvedes"), TColunaBusca("uveun"), TColunaBusca("uvemult")},
                          QStringLiteral("pro join uve on uveprocod = procod and uvedispven = 'S' join est on "
                                         "estprocod = procod and estempparcod = :2 and estdispven = 'S'"),
                          QStringLiteral("procod = :1"), QVariantList{Produto, Empresa}, 1);
}

// Dots are thousands separators here, so "1.200" reads as 1200. Empty or unreadable text gives 0,
// which the callers replace by 1 as a multiplier.
double Numero(const QLineEdit* e) { return StrToFloatDef(e->text().trimmed().remove(QLatin1Char('.')), 0); }

} // namespace

// The datasets are set up before Construir binds the controls to them, and everything that touches
// a widget comes after it. AfterScroll looks up the species buttons, so QAjuste must not be opened
// before Construir has run.
TFormAjusteEst::TFormAjusteEst(QWidget* parent)
    : TFormBase(parent),
      QAjuste(QStringLiteral("select * from ajusteest where ajusteestcod = :0 and ajusteestempparcod = :1")),
      DsAjuste(&QAjuste, false), DsAjusteItem(&QAjusteItem, false)
{
    setObjectName(QStringLiteral("FormAjusteEst"));
    QAjuste.Name = QStringLiteral("QAjuste");
    QAjusteItem.Name = QStringLiteral("QAjusteItem");
    // Nothing is written through them: the save hands the adjustment to GravarAjusteEstoque.
    QAjuste.SetCachedUpdates(true);
    QAjusteItem.SetCachedUpdates(true);
    QAjuste.SetFieldDefs(DeclaracaoFormAjusteEst().Campos(QStringLiteral("ajuste")));
    // Keeps the lines and the species in step with the adjustment on screen. It does nothing
    // during an insert, since reopening the lines would throw away those already typed.
    QAjuste.AfterScroll = [this](TDataSet& d) {
        if (d.State() == TDataSetState::dsInsert)
            return;
        QAjusteItem.Close();
        QAjusteItem.SetSQL(QString::fromLatin1(kItens));
        QAjusteItem.Open(QVariantList{d.IsEmpty() ? 0 : d[u"ajusteestcod"].AsInteger(), Sessao().Empresa});
        // The position in this list is the button's suffix and must match the species array in
        // tbGravarClick. An unknown species gives -1, which is raised to 0 and shows as "G".
        const int esp = QStringList{QStringLiteral("G"), QStringLiteral("GC"), QStringLiteral("C")}.indexOf(
            d.IsEmpty() ? QStringLiteral("G") : d[u"ajusteestesp"].AsString().trimmed());
        findChild<QAbstractButton*>(QStringLiteral("rgEspecie_%1").arg(qMax(esp, 0)))->click();
    };
    QAjusteItem.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"ajusteestiqtde", "qtdeest", "qtdeestdisp"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.##"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormAjusteEst(), {{"ajuste", &DsAjuste}, {"itens", &DsAjusteItem}});
    MostrarModoBuscaProduto(bbPro, ModoBusca()); // its hint says the mode whole from the start
    setWindowTitle(QStringLiteral("Manutenção de Ajustes de Estoque"));
    DBGridItens->SetReadOnly(true);
    // Enter in the quantity adds the line; the form's keys leave that edit alone.
    EditQtde->setProperty("EnterComoTab", false);
    TEventosControle::De(EditQtde)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(13)) {
            // Clearing the key consumes the Enter, so it has no further effect in the edit.
            Key = QChar();
            AdicionarItem();
        } else {
            FiltrarTeclaDecimal(Key, EditQtde->text());
        }
    };
    connect(EditQtde, &QLineEdit::textEdited, this, [this] { CalcularPrevisao(); });
    // textEdited fires on typing only, not on setText, so the lookups can write the code without
    // wiping the packaging they found. Emptying EditUveCod is also what makes EditProCodExit
    // search again.
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        EditUveCod->clear();
        for (QLineEdit* e : {EditProDes, EditEmbalagem, EditMult, EditUn, EditAtual, EditUtilizado, EditDisponivel,
                             EditPrevisto})
            e->clear();
    });
    findChild<QAbstractButton*>(QStringLiteral("rgEspecie_0"))->click();
    AtualizarEstado();
}

void TFormAjusteEst::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // Only the first showing loads the blank screen; showing the form again keeps the adjustment
    // that is open, even one being typed.
    if (!QAjuste.Active())
        CarregarAjuste(0);
}

// Leaves insert mode and shows the adjustment with this code in the session's company. Code 0 is
// used for an empty screen. An insert in progress is cancelled by the callers first.
void TFormAjusteEst::CarregarAjuste(int Codigo)
{
    m_inserindo = false;
    QAjuste.Close();
    QAjuste.Open(QVariantList{Codigo, Sessao().Empresa});
    // With no row to scroll to, the handler is run by hand so that the previous lines are replaced
    // by those of code 0 and the species returns to "G".
    if (QAjuste.IsEmpty())
        QAjuste.AfterScroll(QAjuste);
    LimparPainel();
    AtualizarEstado();
}

// Has to be called after each change of m_inserindo or of the loaded adjustment, as nothing else
// switches these controls. The item panel, grid, reason and species open only during an insert;
// printing needs a loaded adjustment. Change and delete stay disabled in both states, so a stored
// adjustment is only viewed here.
void TFormAjusteEst::AtualizarEstado()
{
    const bool tem = QAjuste.Active() && !QAjuste.IsEmpty() && !m_inserindo;
    tbNovo->setEnabled(!m_inserindo);
    tbBuscar->setEnabled(!m_inserindo);
    tbListagem->setEnabled(!m_inserindo);
    tbImprimir->setEnabled(tem);
    tbGravar->setEnabled(m_inserindo);
    tbAlterar->setEnabled(false);
    tbExcluir->setEnabled(false);
    PanelItem->setEnabled(m_inserindo);
    DBGridItens->setEnabled(m_inserindo);
    bbPro->setEnabled(m_inserindo);
    DBEditMotivo->setEnabled(m_inserindo);
    rgEspecie->setEnabled(m_inserindo);
}

void TFormAjusteEst::tbNovoClick()
{
    // Opening with code 0 provides the fields to insert into without bringing a stored adjustment
    // along.
    QAjuste.Close();
    QAjuste.Open(QVariantList{0, Sessao().Empresa});
    QAjusteItem.Close();
    QAjusteItem.SetSQL(QString::fromLatin1(kItens));
    // The lines are opened here because AfterScroll returns early during an insert and would not
    // do it.
    QAjusteItem.Open(QVariantList{0, Sessao().Empresa});
    m_inserindo = true;
    QAjuste.Insert();
    // A provisional 0: the real code comes from GravarAjusteEstoque when the adjustment is saved.
    QAjuste[u"ajusteestcod"].SetAsInteger(0);
    QAjuste[u"ajusteestempparcod"].SetAsInteger(Sessao().Empresa);
    findChild<QAbstractButton*>(QStringLiteral("rgEspecie_0"))->click();
    LimparPainel();
    AtualizarEstado();
    DBEditMotivo->setFocus();
}

// The index is shared with the conditions in LocalizarProduto: 0 searches by product code, 1 by
// reference, 2 by bar code. A change in the order must be made in both.
QString TFormAjusteEst::ModoBusca() const
{
    static const QString modos[] = {QStringLiteral("Pro."), QStringLiteral("Ref."), QStringLiteral("C.B.")};
    return modos[m_modo];
}

void TFormAjusteEst::bbsetaClick()
{
    // Cycles 0, 1, 2 and back to 0.
    m_modo = (m_modo + 1) % 3;
    MostrarModoBuscaProduto(bbPro, ModoBusca());
}

void TFormAjusteEst::bbProClick()
{
    if (m_inserindo)
        PesquisarProduto();
}

// Opens the search by description. True means that a packaging was picked and handed to
// CarregarEmbalagemEstoque, not that it was accepted there.
bool TFormAjusteEst::PesquisarProduto()
{
    // Cleared first so that a packaging left from an earlier product cannot pass for a choice when
    // the search is closed without one.
    EditUveCod->clear();
    if (!MostrarPesquisa(nullptr, {EditProCod, EditUveCod}, {EditProDes}, ListaProdutos(), false, true, true)
        || EditUveCod->text().trimmed().isEmpty())
        return false;
    CarregarEmbalagemEstoque();
    return true;
}

void TFormAjusteEst::LimparPainel()
{
    for (QLineEdit* e : {EditProCod, EditProDes, EditUveCod, EditEmbalagem, EditMult, EditUn, EditQtde, EditAtual,
                         EditUtilizado, EditDisponivel, EditPrevisto})
        e->clear();
    cbNatureza->setCurrentIndex(0);
    // CalcularPrevisao works from m_estoque and not from the fields, so it must be reset along
    // with them.
    m_estoque = {};
    m_referencia.clear();
    m_codigoBarras.clear();
}

void TFormAjusteEst::EditProCodExit()
{
    // Opening the search window takes the focus from the field and can bring control here again;
    // without this test a second lookup could start on top of the first.
    if (!m_inserindo || TFormPesquisa::Memoria().PesquisaAberta)
        return;
    if (EditProCod->text().trimmed().isEmpty()) {
        LimparPainel();
        return;
    }
    // A packaging already present means the product was resolved, so merely passing through the
    // field does not search again.
    if (EditUveCod->text().trimmed().isEmpty())
        LocalizarProduto();
}

// Resolves the typed text in the current mode. No match opens the general search, one packaging is
// taken directly, and several are offered for choice. Returns false when the user leaves without
// choosing.
bool TFormAjusteEst::LocalizarProduto()
{
    QString texto = EditProCod->text().trimmed();
    // Strips leading zeros but keeps the last character: "000123" becomes "123" and "000" becomes
    // "0". References and bar codes keep theirs, where zeros are significant.
    if (m_modo == 0)
        texto.remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    if (texto.isEmpty())
        return false;
    static const char* const condicoes[] = {"p.procod = cast(:0 as integer)",
                                            "p.proref = cast(:0 as varchar(254))",
                                            "u.uvecodbar = cast(:0 as varchar(254))"};
    // In code mode, text that is not a positive integer, such as "12a" or a number too large for
    // an int, skips the query, because the cast to integer would fail in the database. In bar code
    // mode the count covers only packagings with that bar code, so a code that belongs to one
    // packaging selects it directly even when the product has others.
    const QVariantList r =
        m_modo == 0 && texto.toInt() <= 0 ? QVariantList() :
        AbrirConsultaValorPorNumero(dbkuo(), QString::fromLatin1(kLocalizar)
                               .arg(QLatin1String(condicoes[m_modo]),
                                    m_modo == 2 ? QStringLiteral(" and x.uvecodbar = cast(:0 as varchar(254))")
                                                : QString()),
                           QVariantList{texto, Sessao().Empresa})
            .toList();
    if (r.value(0).toInt() <= 0)
        return PesquisarProduto();
    // From here the field holds the product code whatever was typed, a reference or a bar code
    // included; the later steps read it as an integer.
    EditProCod->setText(r.value(0).toString());
    if (r.value(6).toInt() > 1) {
        EditProDes->setText(r.value(1).toString());
        if (!MostrarPesquisa(nullptr, {EditProCod, EditUveCod},
                             {EditProDes, EditEmbalagem, EditUn, EditMult},
                             ListaEmbalagens(r.value(0).toInt(), Sessao().Empresa), false, true, true)
            || EditUveCod->text().trimmed().isEmpty())
            return false;
        // The search fills description and packaging separately; joining them gives the same text
        // as the single-packaging branch.
        EditProDes->setText(EditProDes->text() + QLatin1Char(' ') + EditEmbalagem->text());
    } else {
        EditUveCod->setText(r.value(2).toString());
        EditProDes->setText(r.value(1).toString() + QLatin1Char(' ') + r.value(3).toString());
    }
    CarregarEmbalagemEstoque();
    return true;
}

// Covers a packaging code typed by hand, which has not gone through either search.
void TFormAjusteEst::EditUveCodExit()
{
    if (m_inserindo && !EditProCod->text().trimmed().isEmpty() && !EditUveCod->text().trimmed().isEmpty())
        CarregarEmbalagemEstoque();
}

void TFormAjusteEst::CarregarEmbalagemEstoque()
{
    const int produto = EditProCod->text().toInt();
    // Both codes are in the condition, so a packaging that belongs to another product is not
    // found.
    const QVariantList u = AbrirConsultaValor(QStringLiteral("select uvedes, uvemult, uveun, uvecodbar, proref from uve "
                                                             "join pro on procod = uveprocod where uvecod = :0 "
                                                             "and uveprocod = :1"),
                                              QVariantList{EditUveCod->text().toInt(), produto})
                               .toList();
    // A packaging with an empty description is treated as not found too. AdicionarItem relies on
    // this, taking a filled EditEmbalagem as the sign of a completed load.
    if (u.value(0).toString().isEmpty()) {
        MostrarMensagem(QStringLiteral("Embalagem não encontrada para o produto."), tmAdvertencia);
        EditUveCod->clear();
        return;
    }
    EditEmbalagem->setText(u.value(0).toString());
    // A multiplier of 0 or less becomes 1, since it is used later as a divisor.
    EditMult->setText(FloatToStr(u.value(1).toDouble() > 0 ? u.value(1).toDouble() : 1));
    EditUn->setText(u.value(2).toString());
    // The bar code and reference have no field in the panel; they are held here until
    // AdicionarItem writes them to the grid line.
    m_codigoBarras = u.value(3).toString();
    m_referencia = u.value(4).toString();
    m_estoque = LerEstoqueAjuste(dbkuo(), Sessao().Empresa, produto);
    EditAtual->setText(FormatFloat(kInteiro, m_estoque.Atual));
    EditUtilizado->setText(FormatFloat(kInteiro, m_estoque.Utilizado));
    // Comes before the forecast because it may load the quantity and nature of an existing line,
    // or clear the panel and the stock after a deletion.
    TratarItemExistente();
    CalcularPrevisao();
}

void TFormAjusteEst::TratarItemExistente()
{
    // Locate also moves the dataset to the line it finds, and the reads and the Delete below act
    // on that current line.
    TDataSet& d = QAjusteItem;
    if (!d.Active() || !d.Locate(QStringLiteral("ajusteestiprocod;ajusteestiuvecod"),
                                 QVariantList{EditProCod->text().toInt(), EditUveCod->text().toInt()}))
        return;
    // Any answer other than these two leaves the panel as it is; adding then overwrites the
    // existing line, as AdicionarItem keeps one line per product and packaging.
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        cbNatureza->setCurrentText(d[u"ajusteestinatureza"].AsString().trimmed());
        EditQtde->setText(FloatToStr(d[u"ajusteestiqtde"].AsFloat()));
        EditQtde->setFocus();
    } else if (resposta == QLatin1String("mrExcluir")) {
        d.Delete();
        LimparPainel();
        EditProCod->setFocus();
    }
}

void TFormAjusteEst::cbNaturezaChange() { CalcularPrevisao(); }

void TFormAjusteEst::CalcularPrevisao()
{
    // The stock is kept in base units: a package of the line is `Mult.` of them.
    TItemAjusteEstoque i;
    i.Multiplicador = Numero(EditMult) > 0 ? Numero(EditMult) : 1;
    i.Quantidade = StrToFloatDef(EditQtde->text().trimmed(), 0);
    i.Natureza = cbNatureza->currentText();
    // The forecast starts from what is available, not from the total: with 100 in stock and 30
    // used it is given 70, and 0 as used so that the 30 are not taken off twice.
    const TEstoqueAjuste disponivel{m_estoque.Atual - m_estoque.Utilizado, 0};
    EditDisponivel->setText(FormatFloat(kInteiro, disponivel.Atual));
    EditPrevisto->setText(FormatFloat(kInteiro, EstoquePrevistoAjuste(disponivel, i)));
}

// Turns the panel into a line of the adjustment, in memory only. On refusal the panel keeps its
// contents so the user can correct them; on success it is cleared for the next product.
void TFormAjusteEst::AdicionarItem()
{
    if (!m_inserindo)
        return;
    TItemAjusteEstoque i;
    i.Produto = EditProCod->text().toInt();
    i.Embalagem = EditUveCod->text().toInt();
    i.DescricaoEmbalagem = EditEmbalagem->text();
    i.Unidade = EditUn->text();
    i.Multiplicador = Numero(EditMult) > 0 ? Numero(EditMult) : 1;
    i.Natureza = cbNatureza->currentText();
    i.Quantidade = StrToFloatDef(EditQtde->text().trimmed(), 0);
    // The description is filled only by a lookup, so two typed codes that were never loaded are
    // refused here.
    if (i.Produto <= 0 || i.Embalagem <= 0 || i.DescricaoEmbalagem.isEmpty()) {
        MostrarMensagem(QStringLiteral("É obrigatório o preenchimento do campo Produto"), tmAdvertencia);
        EditProCod->setFocus();
        return;
    }
    try {
        // The stock is read again instead of using m_estoque, as it may have changed since the
        // product was loaded.
        ConferirItemAjuste(LerEstoqueAjuste(dbkuo(), Sessao().Empresa, i.Produto), i);
    } catch (const TRecusaAjusteEstoque& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        EditQtde->setFocus();
        return;
    }
    TDataSet& d = QAjusteItem;
    bool existe = false;
    // The break leaves the dataset on the matching line, which is what Edit then changes; without
    // a match a new line is appended.
    for (d.First(); !d.Eof(); d.Next())
        if (d[u"ajusteestiprocod"].AsInteger() == i.Produto && d[u"ajusteestiuvecod"].AsInteger() == i.Embalagem) {
            existe = true;
            break;
        }
    if (existe)
        d.Edit();
    else
        d.Append();
    d[u"ajusteestiajusteestcod"].SetAsInteger(0);
    d[u"ajusteestiprocod"].SetAsInteger(i.Produto);
    d[u"ajusteestiuvecod"].SetAsInteger(i.Embalagem);
    d[u"ajusteestiuvedes"].SetAsString(i.DescricaoEmbalagem);
    d[u"ajusteestiuveun"].SetAsString(i.Unidade);
    d[u"ajusteestiuvemult"].SetAsFloat(i.Multiplicador);
    d[u"ajusteestinatureza"].SetAsString(i.Natureza);
    d[u"ajusteestiqtde"].SetAsFloat(i.Quantidade);
    d[u"prodes"].SetAsString(EditProDes->text());
    d[u"proref"].SetAsString(m_referencia);
    d[u"uvecodbar"].SetAsString(m_codigoBarras);
    // These columns come from the query for stored lines, so a new line has to compute them the
    // same way: 120 base units with a multiplier of 12 give 10. The multiplier is above 0 at this
    // point.
    d[u"qtdeest"].SetAsFloat(m_estoque.Atual / i.Multiplicador);
    d[u"qtdeestdisp"].SetAsFloat((m_estoque.Atual - m_estoque.Utilizado) / i.Multiplicador);
    d.Post();
    LimparPainel();
    EditProCod->setFocus();
}

void TFormAjusteEst::tbGravarClick()
{
    if (!m_inserindo)
        return;
    TAjusteEstoque a;
    a.Empresa = Sessao().Empresa;
    a.Usuario = Sessao().Usuario;
    // Brings text still being edited in the reason control into the record; otherwise the last
    // typing could be missing from the value read below.
    if (QAjuste.IsEditing())
        QAjuste.UpdateRecord();
    a.Motivo = QAjuste[u"ajusteestmotivo"].AsString();
    static const char* const especies[] = {"G", "GC", "C"};
    // The order follows the species buttons. The bound turns an index of -1, with no button
    // chosen, into "G".
    a.Especie = QLatin1String(especies[qBound(0, rgEspecie->property("ItemIndex").toInt(), 2)]);
    {
        // Detaches the grid while the loop walks the lines, so it does not follow each move. The
        // block ends that before the save, whose refusal may have to show a line in the grid.
        TControlesDesligados semGrade(QAjusteItem);
        for (QAjusteItem.First(); !QAjusteItem.Eof(); QAjusteItem.Next()) {
            TItemAjusteEstoque i;
            i.Produto = QAjusteItem[u"ajusteestiprocod"].AsInteger();
            i.Embalagem = QAjusteItem[u"ajusteestiuvecod"].AsInteger();
            i.DescricaoEmbalagem = QAjusteItem[u"ajusteestiuvedes"].AsString();
            i.Unidade = QAjusteItem[u"ajusteestiuveun"].AsString();
            i.Multiplicador = QAjusteItem[u"ajusteestiuvemult"].AsFloat();
            i.Natureza = QAjusteItem[u"ajusteestinatureza"].AsString();
            i.Quantidade = QAjusteItem[u"ajusteestiqtde"].AsFloat();
            a.Itens << i;
        }
    }
    int codigo = 0;
    try {
        // The items were added in grid order, so the line index in a refusal can be traced back to
        // its row.
        codigo = GravarAjusteEstoque(dbkuo(), a);
    } catch (const TRecusaAjusteEstoque& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        if (e.Campo == QLatin1String("ajusteestmotivo"))
            DBEditMotivo->setFocus();
        else if (e.Linha >= 0)
            QAjusteItem.SetRecNo(e.Linha + 1);
        return;
    } catch (const std::exception& e) {
        // Other failures, such as a database error, also keep the insert open with everything
        // typed, so the save can be tried again.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The record on screen was only a form for typing; it is dropped and the stored adjustment is
    // read under its real code.
    QAjuste.Cancel();
    CarregarAjuste(codigo);
}

void TFormAjusteEst::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_inserindo) {
        // The key is consumed whatever the answer, so the base form never handles an Escape
        // pressed during an insert. Declining leaves the adjustment as it was.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            QAjuste.Cancel();
            CarregarAjuste(0);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormAjusteEst::tbBuscarClick()
{
    // `:0` is left for the text typed in the listing, so the company goes into the statement
    // directly, as an integer.
    MostrarListagem(QStringLiteral("select ajusteestcod,ajusteestempparcod,ajusteestmotivo,cast(to_char("
                                   "ajusteestcadhorario,'dd/mm/yyyy') as varchar) as Data from ajusteest where "
                                   "ajusteestmotivo like :0 and ajusteestempparcod = %1 order by ajusteestmotivo")
                        .arg(Sessao().Empresa),
                    DsAjuste, nullptr, true);
    // The listing works on DsAjuste, so a different adjustment may be loaded on return and the
    // print button must follow.
    AtualizarEstado();
}

void TFormAjusteEst::tbListagemClick()
{
    MostrarListagemImpressao(&DsAjuste, QStringLiteral("Ajuste"),
                             QStringLiteral("select ajusteestcod,ajusteestempparcod,ajusteestmotivo from ajusteest "
                                            "order by ajusteestmotivo"));
}

void TFormAjusteEst::tbImprimirClick()
{
    // Reached through a button that AtualizarEstado enables only with a stored adjustment loaded,
    // so the code passed to the report is a real one and not the provisional 0.
    TRelatorioVisualizador r(QStringLiteral("tv_ajuste_estoque"));
    r.AdicionarParametro(QStringLiteral("P_AJUSTECOD"), QAjuste[u"ajusteestcod"].AsString());
    r.Executar(0);
}

void TFormAjusteEst::tbSairClick() { close(); }

void InstalarTelasAjusteEstoque()
{
    // Registers a function and not a form: an instance is built only when the screen is asked for
    // by this name.
    RegistrarClasseTela(QStringLiteral("TFormAjusteEst"), [] { return new TFormAjusteEst; });
}

} // namespace tavoren
