/*
 * Edits a product's composition: its raw materials, its cost items and the quantity that one run
 * yields. The user searches for a product, which CarregarProduto loads, and AjustarModo moves the
 * screen between a new composition (0), a change (1) and viewing (2). Leaving a code edit looks
 * the code up, and Enter in the quantity or value puts the row in a cached list and refreshes the
 * totals. Nothing reaches the database until tbGravarClick passes the whole composition to
 * GravarComposicao; giving up simply reads the stored one again.
 */
#include "UnCompPro.h"

#include "ImpressaoProducao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace {

// The composition's raw materials with their main packaging and accounting cost in the company.
const char* const kMateriasPrimas =
    "select m.prompmpcod, p.prodes, u.uvedes, p.proref, coalesce(u.uvepesobruto, 0) as uvepesobruto, "
    "coalesce(e.estcustoreal, 0) as custo, m.prompmpqtde, coalesce(e.estcustoreal, 0) * m.prompmpqtde as custototal "
    "from promp m join pro p on p.procod = m.prompmpcod left join uve u on u.uveprocod = p.procod and u.uvetipo = 'P' "
    "left join est e on e.estprocod = p.procod and e.estempparcod = :0 where m.prompprocod = :1 order by m.prompmpcod";
// proicp.* also brings proicpprocod, which GravarItemCusto fills in; naming the columns one by one
// must keep it.
const char* const kItensCusto =
    "select proicp.*,icpdes from proicp join icp on icpcod = proicpicpcod where proicpprocod=:0 order by proicpicpcod";

// Dots are taken as thousands separators and removed before reading, so "1.234,50" reaches the
// conversion as "1234,50". Text that is not a number counts as 0.
double Numero(const QLineEdit* e) { return StrToFloatDef(e->text().trimmed().remove(QLatin1Char('.')), 0); }

const QString kDinheiro = QStringLiteral("#,##0.00");

} // namespace

TFormCompPro::TFormCompPro(QWidget* parent) : TFormBase(parent), DsProMP(&QProMP, false), DsProICP(&QProICP, false)
{
    setObjectName(QStringLiteral("FormCompPro"));
    QProMP.Name = QStringLiteral("QProMP");
    QProICP.Name = QStringLiteral("QProICP");
    // Nothing is written through them: the save hands the composition to GravarComposicao.
    QProMP.SetCachedUpdates(true);
    QProICP.SetCachedUpdates(true);
    // Formats are set on each opening, since the fields come with the open query; the handlers
    // must be in place before AbrirComposicao is first called below.
    QProMP.AfterOpen = [](TDataSet& d) {
        d[u"prompmpqtde"].SetDisplayFormat(QStringLiteral("#,##0.000000"));
        d[u"custo"].SetDisplayFormat(kDinheiro);
        d[u"custototal"].SetDisplayFormat(kDinheiro);
    };
    QProICP.AfterOpen = [](TDataSet& d) { d[u"proicpv"].SetDisplayFormat(kDinheiro); };
    // Creates the edits, buttons and grids that the lines below use; the keys "mp" and "icp" are
    // the source names of the declaration.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCompPro(), {{"mp", &DsProMP}, {"icp", &DsProICP}});
    setWindowTitle(QStringLiteral("Composição de Produto"));
    // The grids only show the lists; rows change through the two entry panels, which keep codes
    // unique and totals up to date.
    DBGridProMP->SetReadOnly(true);
    DBGridProICP->SetReadOnly(true);
    connect(tbNovo, &QAbstractButton::clicked, this, [this] { bbProClick(true); });
    connect(tbBuscar, &QAbstractButton::clicked, this, [this] { bbProClick(false); });
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    // Enter in the quantity or in the value adds the row instead of moving to the next control.
    LigarEnterDecimal(Editqtde, [this] { GravarMateriaPrima(); });
    LigarEnterDecimal(EditValor, [this] { GravarItemCusto(); });
    // Opens both lists for product 0, so they have their fields and the totals are shown before a
    // product is chosen.
    AbrirComposicao(0);
    AjustarModo(2);
}

void TFormCompPro::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// Reads the stored composition into both lists and discards whatever was changed in them. It
// serves the loading of a product, the return after a save and the cancelling of an edit.
void TFormCompPro::AbrirComposicao(int Produto)
{
    QProMP.Close();
    QProMP.SetSQL(QString::fromLatin1(kMateriasPrimas));
    QProMP.Open(QVariantList{Sessao().Empresa, Produto});
    QProICP.Close();
    QProICP.SetSQL(QString::fromLatin1(kItensCusto));
    QProICP.Open(Produto);
    const double acabada =
        AbrirConsultaValor(QStringLiteral("select proacabqtde from proacabado where proacabprocod = :0"), Produto)
            .toDouble();
    // A product without a recorded finished quantity gives 0 and shows 1; a recorded 12 shows 12.
    // The edit has to be filled before the totals, which read the quantity from it.
    DBEdit8->setText(FloatToStr(acabada > 0 ? acabada : 1));
    AtualizarTotais();
}

// Brings a product to the screen and opens its composition. On false the screen still holds the
// previous product, because both checks come before the first change.
bool TFormCompPro::CarregarProduto(int Produto, bool Novo)
{
    // The inner joins demand a main packaging and a stock row in the session's company; a product
    // lacking either is reported as not found.
    const QVariantList p = AbrirConsultaValorPorNumero(dbkuo(), QStringLiteral("select procod, prodes, uvedes, proref, protipo, exists "
                                                             "(select 1 from promp where prompprocod = procod union "
                                                             "select 1 from proicp where proicpprocod = procod) from "
                                                             "pro join uve on uveprocod = procod and uvetipo = 'P' "
                                                             "join est on estprocod = procod and estempparcod = :1 "
                                                             "where procod = :0"),
                                              QVariantList{Produto, Sessao().Empresa})
                               .toList();
    if (p.value(0).toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmAdvertencia);
        return false;
    }
    // The search for new compositions already leaves these products out; checking again covers a
    // composition saved between the search and the choice.
    if (Novo && p.value(5).toBool()) {
        MostrarMensagem(QStringLiteral("Este produto já tem composição: use Buscar e Alterar."), tmAdvertencia);
        return false;
    }
    // Set before AjustarModo, which enables the change button only when there is a product.
    m_produto = Produto;
    EditPro->setText(p.value(0).toString());
    EditProDes->setText(p.value(1).toString());
    EditEmbDes->setText(p.value(2).toString());
    EditProRef->setText(p.value(3).toString());
    EditProTipo->setText(p.value(4).toString().trimmed());
    AbrirComposicao(Produto);
    AjustarModo(Novo ? 0 : 2);
    return true;
}

// Searches for a product to start a composition or to consult one. It does nothing outside viewing
// mode, so an edit under way cannot lose its product.
void TFormCompPro::bbProClick(bool Novo)
{
    if (m_modo != 2)
        return;
    // Never shown: these two edits only receive the code and description chosen in the search.
    QLineEdit codigo;
    QLineEdit descricao;
    // The company's products with a main packaging, a brand and a stock row of an application other than raw
    // material; new compositions among those without one, searches among those with one.
    const TConsultaBusca lista(
        {TColunaBusca("procod", "Código"), TColunaBusca("cast(proref as varchar(20))", "Referencia"),
         TColunaBusca("prodes", "Descrição"), TColunaBusca("uvedes", "Embalagem"), TColunaBusca("protipo", "Tipo"),
         TColunaBusca("estcustoreal", "Custo")},
        QStringLiteral("pro join uve on uveprocod = procod and uvetipo = 'P' join marcas on marcascod = promarcascod "
                       "join est on estprocod = procod and estempparcod = :1 join app on appcod = estappcod"),
        QStringLiteral("appdes <> 'MATERIA PRIMA' and %1 exists (select 1 from promp where prompprocod = procod "
                       "union select 1 from proicp where proicpprocod = procod)")
            .arg(Novo ? QStringLiteral("not") : QString()),
        QVariantList{Sessao().Empresa}, 2);
    // A code that is empty or not a number converts to 0 and loads nothing.
    if (MostrarPesquisa(nullptr, {&codigo}, {&descricao}, lista, false, true, true) && codigo.text().toInt() > 0)
        CarregarProduto(codigo.text().toInt(), Novo);
}

// The one place where m_modo changes together with the controls that depend on it. While editing,
// save and the two panels are enabled and new, search, change and exit are disabled; viewing is
// the reverse, with change also needing a product.
void TFormCompPro::AjustarModo(int Modo)
{
    m_modo = Modo;
    const bool editando = Modo != 2;
    tbAlterar->setEnabled(!editando && m_produto > 0);
    for (QAbstractButton* b : {tbNovo, tbBuscar, tbSair})
        b->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    gbMP->setEnabled(editando);
    gbICP->setEnabled(editando);
    DBEdit8->setReadOnly(!editando);
    LimparPaineis();
}

// Empties the entry edits of both panels, so finishing a raw material also clears a cost item
// being typed. The finished quantity is not touched.
void TFormCompPro::LimparPaineis()
{
    for (QLineEdit* e : {editMpCod, EditMpDes, EditMpEmbDes, EditMPRef, EditMPUvePeso, EditCusto, Editqtde, EditICP,
                         EditICPDes, EditValor})
        e->clear();
}

void TFormCompPro::tbAlterarClick()
{
    if (m_produto <= 0)
        return;
    // The check refuses by exception; the message is shown and the screen stays in viewing mode.
    try {
        ConferirComposicaoAlteravel(dbkuo(), Sessao().Empresa, m_produto);
    } catch (const TRecusaProducao& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    AjustarModo(1);
}

// Looks up the raw material when its code is left. An empty code passes silently, so the user can
// walk out of the panel without choosing one.
void TFormCompPro::editMpCodExit()
{
    if (m_modo == 2 || editMpCod->text().trimmed().isEmpty())
        return;
    const int mp = editMpCod->text().trimmed().toInt();
    // Raw materials costed in the company; for a manufactured product ("PR") only those of an application.
    const QVariantList r = AbrirConsultaValorPorNumero(dbkuo(), QStringLiteral("select procod, prodes, proref, uvedes, coalesce("
                                                             "uvepesobruto, 0), estcustoreal from pro join uve on "
                                                             "uveprocod = procod and uvetipo = 'P' join marcas on "
                                                             "marcascod = promarcascod join est on estprocod = procod "
                                                             "and estempparcod = :1 where procod = :0 and estcustoreal "
                                                             "> 0 and (cast(:2 as text) <> 'PR' or estappcod in (select appcod from "
                                                             "app))"),
                                              QVariantList{mp, Sessao().Empresa, EditProTipo->text()})
                               .toList();
    // The product being edited is refused as its own raw material with the same message. Text that
    // is not a number becomes code 0 and ends here too.
    if (r.value(0).toInt() <= 0 || mp == m_produto) {
        MostrarMensagem(QStringLiteral("Matéria-prima não encontrada."), tmAdvertencia);
        LimparPaineis();
        editMpCod->setFocus();
        return;
    }
    EditMpDes->setText(r.value(1).toString());
    EditMPRef->setText(r.value(2).toString());
    EditMpEmbDes->setText(r.value(3).toString());
    EditMPUvePeso->setText(FloatToStr(r.value(4).toDouble()));
    EditCusto->setText(FormatFloat(kDinheiro, r.value(5).toDouble()));
    // A code already in the list asks what to do. To change it, the stored quantity is loaded and
    // Enter replaces it; to delete, the row leaves the list; with any other answer the list stays
    // as it was. The last two clear the panel.
    if (QProMP.Locate(QStringLiteral("prompmpcod"), mp)) {
        const QString resposta = PerguntarRegistroExistente();
        if (resposta == QLatin1String("mrAlterar")) {
            Editqtde->setText(FloatToStr(QProMP[u"prompmpqtde"].AsFloat()));
            Editqtde->setFocus();
            return;
        }
        if (resposta == QLatin1String("mrExcluir")) {
            // Removes the row from the cached list only; the stored composition changes at the
            // save.
            QProMP.Delete();
            AtualizarTotais();
        }
        LimparPaineis();
    }
}

// Puts the raw material of the panel in the list, called by Enter in the quantity. Both code and
// quantity are required, and the focus goes to the one missing.
void TFormCompPro::GravarMateriaPrima()
{
    if (editMpCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Matéria Prima."), tmAdvertencia);
        editMpCod->setFocus();
        return;
    }
    if (Editqtde->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade."), tmAdvertencia);
        Editqtde->setFocus();
        return;
    }
    const int mp = editMpCod->text().trimmed().toInt();
    // An existing code is edited and not appended, so each raw material has one row: entering 5
    // over a row of 3 leaves 5, not 8.
    if (QProMP.Locate(QStringLiteral("prompmpcod"), mp))
        QProMP.Edit();
    else
        QProMP.Append();
    const double custo = Numero(EditCusto), qtde = Numero(Editqtde);
    QProMP[u"prompmpcod"].SetAsInteger(mp);
    QProMP[u"prodes"].SetAsString(EditMpDes->text());
    QProMP[u"uvedes"].SetAsString(EditMpEmbDes->text());
    QProMP[u"proref"].SetAsString(EditMPRef->text());
    // This edit was filled with FloatToStr, which writes no thousands separators, so it is read
    // without Numero.
    QProMP[u"uvepesobruto"].SetAsFloat(StrToFloatDef(EditMPUvePeso->text(), 0));
    QProMP[u"custo"].SetAsFloat(custo);
    QProMP[u"prompmpqtde"].SetAsFloat(qtde);
    // Calculated here because the statement's own product of cost and quantity is not run again
    // for a cached row: 3 at a cost of 2.50 makes 7.50.
    QProMP[u"custototal"].SetAsFloat(custo * qtde);
    QProMP.Post();
    // After the Post, since the totals are summed from the rows of the list.
    AtualizarTotais();
    LimparPaineis();
    editMpCod->setFocus();
}

// Works like editMpCodExit, for a cost item.
void TFormCompPro::EditICPExit()
{
    if (m_modo == 2 || EditICP->text().trimmed().isEmpty())
        return;
    const int icp = EditICP->text().trimmed().toInt();
    const QString des = AbrirConsultaValor(QStringLiteral("select icpdes from icp where icpcod=:0"), icp).toString();
    // A code without a row gives an empty text, so a cost item recorded without a description is
    // treated as not found as well.
    if (des.isEmpty()) {
        MostrarMensagem(QStringLiteral("Ítem de Custo não encontrado."), tmAdvertencia);
        LimparPaineis();
        EditICP->setFocus();
        return;
    }
    EditICPDes->setText(des);
    if (QProICP.Locate(QStringLiteral("proicpicpcod"), icp)) {
        const QString resposta = PerguntarRegistroExistente();
        if (resposta == QLatin1String("mrAlterar")) {
            EditValor->setText(FormatFloat(kDinheiro, QProICP[u"proicpv"].AsFloat()));
            EditValor->setFocus();
            return;
        }
        if (resposta == QLatin1String("mrExcluir")) {
            QProICP.Delete();
            AtualizarTotais();
        }
        LimparPaineis();
    }
}

// The counterpart of GravarMateriaPrima for cost items: a repeated code replaces its value, and
// the row waits in the cached list for the save.
void TFormCompPro::GravarItemCusto()
{
    if (EditICP->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Ítem de Custo."), tmAdvertencia);
        EditICP->setFocus();
        return;
    }
    if (EditValor->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Valor do Ítem de Custo para esse produto."), tmAdvertencia);
        EditValor->setFocus();
        return;
    }
    const int icp = EditICP->text().trimmed().toInt();
    if (QProICP.Locate(QStringLiteral("proicpicpcod"), icp))
        QProICP.Edit();
    else
        QProICP.Append();
    // Needed for an appended row, which has no product yet; an edited one gets the same code
    // again.
    QProICP[u"proicpprocod"].SetAsInteger(m_produto);
    QProICP[u"proicpicpcod"].SetAsInteger(icp);
    QProICP[u"icpdes"].SetAsString(EditICPDes->text());
    QProICP[u"proicpv"].SetAsFloat(Numero(EditValor));
    QProICP.Post();
    AtualizarTotais();
    LimparPaineis();
    EditICP->setFocus();
}

// Gathers the composition as it stands on the screen, unsaved rows included, for both the totals
// and the save, so the figures shown are those of the data that gets written.
TComposicao TFormCompPro::Composicao()
{
    TComposicao c;
    c.Produto = m_produto;
    c.QuantidadeAcabada = Numero(DBEdit8);
    // Held until the return, so the grids do not follow the cursors while both lists are walked.
    TControlesDesligados semMP(QProMP), semICP(QProICP);
    for (QProMP.First(); !QProMP.Eof(); QProMP.Next())
        c.MateriasPrimas << TMateriaPrimaComposicao{QProMP[u"prompmpcod"].AsInteger(),
                                                    QProMP[u"prompmpqtde"].AsFloat(), QProMP[u"custo"].AsFloat(),
                                                    QProMP[u"uvepesobruto"].AsFloat()};
    for (QProICP.First(); !QProICP.Eof(); QProICP.Next())
        c.ItensCusto << TItemCustoComposicao{QProICP[u"proicpicpcod"].AsInteger(), QProICP[u"proicpv"].AsFloat()};
    return c;
}

// Calculates everything again from the lists, so it has to be called after each change to them.
void TFormCompPro::AtualizarTotais()
{
    const TTotaisComposicao t = CalcularTotaisComposicao(Composicao());
    LabelTotalCusto->setText(QStringLiteral("R$ ") + FormatFloat(kDinheiro, t.CustoMateriasPrimas));
    LabelTotalPeso->setText(QStringLiteral("Peso: ") + FormatFloat(QStringLiteral("#,##0.000"), t.Peso));
    LabelItens->setText(QStringLiteral("Itens: %1").arg(t.Itens));
    LabelTotal->setText(QStringLiteral("Custo total da produção: ") + FormatFloat(kDinheiro, t.CustoProducao));
}

// Saves the composition and goes back to viewing. After either kind of failure the mode and the
// lists are kept, so the user can correct and try again.
void TFormCompPro::tbGravarClick()
{
    if (m_modo == 2)
        return;
    try {
        // A refusal also takes the focus to the finished quantity. Its handler comes before the
        // general one, which would otherwise catch it if it came first.
        GravarComposicao(dbkuo(), Composicao(), Sessao().Usuario);
    } catch (const TRecusaProducao& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        DBEdit8->setFocus();
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reads back what was stored, so the lists start clean of cached changes and show the current
    // costs.
    AbrirComposicao(m_produto);
    AjustarModo(2);
}

void TFormCompPro::ToolButton1Click()
{
    if (m_produto <= 0) {
        MostrarMensagem(QStringLiteral("Nada foi impresso: informe o produto cuja composição imprimir."), tmInformacao);
        return;
    }
    // The printing reads the database, so changes not yet saved do not appear on the page.
    ImprimirComposicaoProduto(Sessao().Empresa, m_produto);
}

// While editing, Escape asks whether to give up; in viewing mode it follows the base class like
// any other key.
void TFormCompPro::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_modo != 2) {
        // Cleared before the question and whatever the answer, so the same Escape is not handled
        // again further on.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // The product stays chosen; only its lists and finished quantity go back to what is
            // stored.
            AbrirComposicao(m_produto);
            AjustarModo(2);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
