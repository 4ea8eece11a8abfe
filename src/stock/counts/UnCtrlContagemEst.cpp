/*
 * Runs the screen on which a company's stock count is opened, searched, typed, printed and
 * finalised. QCtrl holds the count's header, and its AfterScroll reloads the product and lot rows
 * through CarregarContagem, so moving the header refreshes the rest of the screen. FiltrarLotes
 * then narrows the loaded lots to the current product row. A typed row is checked and its
 * differences worked out before the post, and the service writes it after the post.
 * AtualizarModoTela derives the buttons, filters and entry cells from the header status and the
 * loaded rows.
 */
#include "UnCtrlContagemEst.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace tavoren {

namespace {

const QColor kAmareloClaro(0xFF, 0xFF, 0xBF);
const QString kQuantidade = QStringLiteral("#,##0.####");

// Takes the count id (:0) and the company (:1), so the id of another company's count gives no row.
// The left join keeps the header when its user has no row in par. The accented text is why the
// constructor reads it as UTF-8.
const char* const kCabecalho =
    "select inv_id, inv_empparcod, inv_dt, inv_usrid, pardes, cast(case trim(inv_sta) when 'AB' then 'Contagem Aberta' "
    "when 'FA' then 'Contagem Finalizada e Aplicada' when 'FN' then 'Contagem Finalizada e Não Aplicada' else '' end "
    "as varchar(60)) as situacao, inv_ultcont, inv_sta, inv_parcial from inventario left join par on parcod = "
    "inv_usrid where inv_id = :0 and inv_empparcod = :1";

// The product rows of a count (:0): itens i, est e, pro p, with the main packaging and the names of the counters.
const char* const kItens =
    "select i.i_inv_id, i.i_proid, p.prodes, u.uvedes, p.proref, u.uvecodbar, i.i_qtde1, i.i_qtde2, i.i_qtdecont, "
    "coalesce(i.i_qtde1, 0) - coalesce(i.i_qtde2, 0) as dif_contagem, e.estqtde, e.estqtdecont, i.i_dif_estoque, "
    "i.i_dif_estoque_cont, u1.pardes as nomeusu1, u2.pardes as nomeusu2, i.i_estqtde, i.i_estqtdebloq, "
    "i.i_estqtdepend, i.i_estqtderes, i.i_estqtdiverg, e.estusacontrolelote "
    "from itens_inventario i join est e on e.estprocod = i.i_proid and e.estempparcod = i.i_estempparcod and "
    "coalesce(e.estforalinha, 'N') <> 'S' join pro p on p.procod = i.i_proid "
    "left join lateral (select uvedes, uvecodbar from uve where uveprocod = p.procod and uvetipo = 'P' order by uvecod "
    "limit 1) u on true left join par u1 on u1.parcod = i.i_usr1 left join par u2 on u2.parcod = i.i_usr2 "
    "where i.i_inv_id = :0";

// The lot rows of a count (:0), lot counts read as 0 when empty.
const char* const kLotes =
    "select l.ilinvcod, l.ilprocod, l.illotecod, lote.lotedes, lote.lotepartida, coalesce(l.ilqtde1, 0) as ilqtde1, "
    "coalesce(l.ilqtde2, 0) as ilqtde2, l.ilqtdecont, coalesce(l.ilqtde1, 0) - coalesce(l.ilqtde2, 0) as difcontagem, "
    "coalesce(el.estloteqtde, 0) as estloteqtde, l.ildifestoque from ilotes_inventario l join lote on lote.lotecod = "
    "l.illotecod join est e on e.estprocod = l.ilprocod and e.estempparcod = l.ilestempparcod and "
    "coalesce(e.estforalinha, 'N') <> 'S' join pro p on p.procod = l.ilprocod left join estlote el on "
    "el.estloteprocod = l.ilprocod and el.estloteempparcod = l.ilestempparcod and el.estlotelotecod = l.illotecod "
    "where l.ilinvcod = :0";

// Index of the chosen option, counted from 0. An unset property also converts to 0, which is the
// first option.
int Opcao(QWidget* grupo) { return grupo->property("ItemIndex").toInt(); }

// Keeps an empty field apart from a typed zero: null gives nullopt, while 0 gives 0.0.
std::optional<double> Numero(const TField& f)
{
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

} // namespace

// Queries and handlers come first. Construir then builds the widgets and fills the pointers bound
// with Em, so code placed before that call cannot use a grid, button or group. No query is opened
// here; FormShow does that.
TFrmCtrlContagemEst::TFrmCtrlContagemEst(QWidget* parent)
    : TFormBase(parent),
      QCtrl(QString::fromUtf8(kCabecalho)),
      DsCtrl(&QCtrl, false), DsItemInv(&QItemInv, false), DsLoteInv(&QLoteInv, false)
{
    setObjectName(QStringLiteral("FrmCtrlContagemEst"));
    QCtrl.Name = QStringLiteral("QCtrl");
    QItemInv.Name = QStringLiteral("QItemInv");
    QLoteInv.Name = QStringLiteral("QLoteInv");
    QCtrl.SetFieldDefs(DeclaracaoFrmCtrlContagemEst().Campos(QStringLiteral("ctrl")));
    QCtrl.AfterScroll = [this](TDataSet&) { CarregarContagem(); };
    // Each posted row is written at once by the count's service; the caches only hold what is shown.
    for (TQuery* q : {&QItemInv, &QLoteInv}) {
        q->SetCachedUpdates(true);
        // Abort() throws and so stops the action: rows of a count can be edited in the grids, not
        // added or removed.
        q->BeforeInsert = [](TDataSet&) { Abort(); };
        q->BeforeDelete = [](TDataSet&) { Abort(); };
    }
    QItemInv.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"i_qtde1", "i_qtde2", "i_qtdecont", "dif_contagem", "estqtde", "i_dif_estoque",
                              "i_dif_estoque_cont", "i_estqtde", "i_estqtdebloq", "i_estqtdepend", "i_estqtderes",
                              "i_estqtdiverg"})
            d[c].SetDisplayFormat(kQuantidade);
    };
    QLoteInv.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"ilqtde1", "ilqtde2", "ilqtdecont", "difcontagem", "estloteqtde", "ildifestoque"})
            d[c].SetDisplayFormat(kQuantidade);
    };
    QItemInv.BeforePost = [this](TDataSet&) { QItemInvBeforePost(); };
    QItemInv.AfterPost = [this](TDataSet&) { QItemInvAfterPost(); };
    QItemInv.AfterScroll = [this](TDataSet&) { FiltrarLotes(); };
    QLoteInv.BeforePost = [this](TDataSet&) { QLoteInvBeforePost(); };
    QLoteInv.AfterPost = [this](TDataSet&) { QLoteInvAfterPost(); };

    Componentes.Construir(AreaCliente(), DeclaracaoFrmCtrlContagemEst(),
                          {{"ctrl", &DsCtrl}, {"itens", &DsItemInv}, {"lotes", &DsLoteInv}});
    setWindowTitle(QStringLiteral("Controle da Contagem de Estoque"));
    // Gives both groups a defined starting choice: empty fields do not zero the stock, and
    // products are shown whatever their stock.
    for (const char* n : {"rgCamposVazios_0", "rgCondicao_0"})
        findChild<QAbstractButton*>(QLatin1String(n))->click();
    GroupBoxFiltros->setVisible(false);
    // A column title searches its column: the products by the shared search, the lots by the column's title.
    new TGridCustomizado(DBGridItens);
    auto* lotes = new TGridCustomizado(DBGridLotes);
    lotes->TituloBusca = QStringLiteral("Busca de Lote");
    lotes->MensagemNaoEncontrado = QStringLiteral("Lote não encontrado.");
    lotes->PerguntarPeloTitulo = true;
    // Several products may be chosen: the edit shows "VÁRIOS" and the description their codes.
    if (auto* l = Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod"))->findChild<TCriadorLookup*>())
        l->EscolhaMultipla = true;
    connect(&DsItemInv, &TDataSource::stateChanged, this, [this] { AtualizarModoTela(); });
    AtualizarModoTela();
}

void TFrmCtrlContagemEst::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    if (!QCtrl.Active())
        AbrirCabecalho(ContagemAberta(dbkuo(), Sessao().Empresa));
}

int TFrmCtrlContagemEst::Contagem() const
{
    return QCtrl.Active() && !QCtrl.IsEmpty() ? QCtrl[u"inv_id"].AsInteger() : 0;
}

// Opening the header also loads the rows, through QCtrl's AfterScroll. The parameter hides the
// method of the same name, which CarregarContagem uses to read the count back from the header.
void TFrmCtrlContagemEst::AbrirCabecalho(int Contagem)
{
    QCtrl.Close();
    QCtrl.Open(QVariantList{Contagem, Sessao().Empresa});
    // Without a header row the load is called directly. It then runs for count 0, instead of
    // leaving the previous count's rows in the grids.
    if (QCtrl.IsEmpty())
        CarregarContagem();
}

// Text that is not a whole number converts to 0, as an empty edit does. The products and the
// availability check are not read here; Filtro() adds them.
TFiltroContagem LerFiltroContagem(const TConstrutorTela& Componentes)
{
    const auto codigo = [&](const char* nome) {
        const auto* e = Componentes.Controle<QLineEdit>(QLatin1String(nome));
        return e ? e->text().trimmed().toInt() : 0;
    };
    TFiltroContagem f;
    f.Fornecedor = codigo("EditFornCod");
    f.Aplicacao = codigo("EditAppCod");
    f.Departamento = codigo("EditDepCod");
    f.Secao = codigo("EditSecCod");
    f.Categoria = codigo("EditCatCod");
    f.SubCategoria = codigo("EditSCatCod");
    f.Marca = codigo("EditMarcaCod");
    f.Familia = codigo("EditFamCod");
    return f;
}

TFiltroContagem TFrmCtrlContagemEst::Filtro() const
{
    TFiltroContagem f = LerFiltroContagem(Componentes);
    const QString produto = Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod"))->text().trimmed();
    // A description of "12, 15" gives products 12 and 15, and parts that are not positive whole
    // numbers are dropped. If no code is positive, the product list stays empty.
    if (produto == QStringLiteral("VÁRIOS")) {
        // Several chosen: their codes stand in the description, comma-separated.
        for (const QString& c :
             Componentes.Controle<QLineEdit>(QStringLiteral("EditProDes"))->text().split(QLatin1Char(',')))
            if (c.trimmed().toInt() > 0)
                f.Produtos << c.trimmed().toInt();
    } else if (produto.toInt() > 0) {
        f.Produtos << produto.toInt();
    }
    f.SoDisponiveis = cbDispVen->isChecked();
    return f;
}

// Rebuilds both selects and reopens them for the count in the header. The same filter conditions
// are added to both, so both must keep the table aliases those conditions use. The stock condition
// goes to the products alone; lots of a product it leaves out stay loaded but are hidden by
// FiltrarLotes.
void TFrmCtrlContagemEst::CarregarContagem()
{
    // The product filter chooses what a count takes, not what it shows.
    TFiltroContagem f = Filtro();
    f.Produtos.clear();
    // Value 0 is the count, so the filter conditions number their parameters from 1 and add their
    // values to this list, which then opens both queries.
    QVariantList valores{Contagem()};
    const QString condicoes = CondicoesFiltroContagem(f, 1, valores);
    QString estoque;
    if (Opcao(rgCondicao) == 1)
        estoque = QStringLiteral(" and e.estqtde > 0");
    else if (Opcao(rgCondicao) == 2)
        estoque = QStringLiteral(" and e.estqtde <= 0");
    TControlesDesligados semGradeItens(QItemInv), semGradeLotes(QLoteInv);
    // Lots open before products: opening the products moves to a row and so calls FiltrarLotes,
    // which does nothing while the lot query is closed.
    QLoteInv.Close();
    QLoteInv.SetSQL(QString::fromLatin1(kLotes) + condicoes + QStringLiteral(" order by lote.lotedes, l.illotecod"));
    QLoteInv.Open(valores);
    QItemInv.Close();
    QItemInv.SetSQL(QString::fromLatin1(kItens) + condicoes + estoque + QStringLiteral(" order by p.prodes, i.i_proid"));
    QItemInv.Open(valores);
    // Needed when no product was loaded: there is no row to move to, and the filter would keep the
    // product of the previous load.
    FiltrarLotes();
    AtualizarModoTela();
}

void TFrmCtrlContagemEst::FiltrarLotes()
{
    if (!QLoteInv.Active())
        return;
    // Without a current product the filter asks for product 0, rather than leaving the lots of
    // every product on show.
    const int produto = QItemInv.Active() && !QItemInv.IsEmpty() ? QItemInv[u"i_proid"].AsInteger() : 0;
    QLoteInv.SetFilter(QStringLiteral("ilprocod = %1").arg(produto));
    QLoteInv.SetFiltered(true);
}

// Mode 0 depends on product rows, not on the header alone. A count whose filters leave no row
// gives mode 1, with opening, searching and the filters enabled and finalising disabled.
void TFrmCtrlContagemEst::AtualizarModoTela()
{
    m_modo = QItemInv.Active() && !QItemInv.IsEmpty() ? 0 : 1;
    const bool aberta = QCtrl.Active() && !QCtrl.IsEmpty() && QCtrl[u"inv_sta"].AsString().trimmed() == QLatin1String("AB");
    tbAbrir->setEnabled(m_modo == 1);
    tbBuscar->setEnabled(m_modo == 1);
    tbGravar->setEnabled(m_modo == 0 && aberta);
    tbImpListaProdutos->setEnabled(m_modo == 0);
    Componentes.Habilitar(QStringLiteral("filtros"), m_modo == 1);
    for (TDBGrid* g : {DBGridItens, DBGridLotes}) {
        // The grid flag follows the count's status, while the column flag fixes which columns take
        // typing at all: count 1 and the accounting count. Count 2 and the differences stay
        // read-only even in an open count.
        g->SetReadOnly(!aberta);
        for (int i = 0; i < g->ColumnCount(); ++i) {
            TColumn* c = g->Columns(i);
            const bool entrada = c->FieldName == QLatin1String("i_qtde1") || c->FieldName == QLatin1String("i_qtdecont") ||
                                 c->FieldName == QLatin1String("ilqtde1") || c->FieldName == QLatin1String("ilqtdecont");
            c->SetReadOnly(!entrada);
            if (entrada)
                c->SetColor(aberta ? QColor(Qt::white) : kAmareloClaro);
        }
    }
}

// Hiding the group does not clear it: Filtro() reads the edits whether or not they are on show.
// The service gets the rotating choice as a separate argument.
void TFrmCtrlContagemEst::cbParcialClick() { GroupBoxFiltros->setVisible(cbParcial->isChecked()); }

void TFrmCtrlContagemEst::tbAbrirClick()
{
    try {
        const int contagem = AbrirContagemEstoque(dbkuo(), Sessao().Empresa, Sessao().Usuario, cbParcial->isChecked(),
                                                  Filtro());
        AbrirCabecalho(contagem);
    } catch (const TRecusaContagem& e) {
        for (const QString& m : e.Mensagens)
            MostrarMensagem(m, tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFrmCtrlContagemEst::QItemInvBeforePost()
{
    TDataSet& d = QItemInv;
    for (const char* campo : {"i_qtde1", "i_qtde2"}) {
        if (d[campo].IsNull())
            continue;
        try {
            ConferirQuantidadeUsada(dbkuo(), Sessao().Empresa, d[u"i_proid"].AsInteger(), d[campo].AsFloat());
        } catch (const std::runtime_error& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            DBGridItens->setFocus();
            // Ends the post here, so QItemInvAfterPost does not run and the refused quantity is
            // not sent to the service.
            Abort();
        }
    }
    // The differences from the stock as the rows were loaded.
    if (d[u"i_qtdecont"].IsNull())
        d[u"i_dif_estoque_cont"].Clear();
    else
        d[u"i_dif_estoque_cont"].SetAsFloat(d[u"i_qtdecont"].AsFloat() - d[u"estqtdecont"].AsFloat());
    // With a count of 8 and a stock of 10 the difference is -2. An empty count leaves the
    // difference empty instead of showing -10.
    if (d[u"i_qtde1"].IsNull())
        d[u"i_dif_estoque"].Clear();
    else
        d[u"i_dif_estoque"].SetAsFloat(d[u"i_qtde1"].AsFloat() - d[u"estqtde"].AsFloat());
    // The select works this column out on loading, so it is computed again here for the grid to
    // follow the typed value.
    d[u"dif_contagem"].SetAsFloat(d[u"i_qtde1"].AsFloat() - d[u"i_qtde2"].AsFloat());
}

void TFrmCtrlContagemEst::QItemInvAfterPost()
{
    TDataSet& d = QItemInv;
    try {
        // Sends count 1 and the accounting count together with the stock figures of the loaded
        // row, the same ones the differences were worked out from. Count 2 is not sent.
        GravarItemContagem(dbkuo(), Contagem(),
                           {d[u"i_proid"].AsInteger(), Numero(d[u"i_qtde1"]), Numero(d[u"i_qtdecont"]),
                            d[u"estqtde"].AsFloat(), d[u"estqtdecont"].AsFloat()});
        d.CommitRecord();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    FiltrarLotes();
}

// Same steps as for a product row, but checked by product and lot together. The select reads a
// missing estlote row as stock 0, so a count of 5 there gives a difference of 5.
void TFrmCtrlContagemEst::QLoteInvBeforePost()
{
    TDataSet& d = QLoteInv;
    for (const char* campo : {"ilqtde1", "ilqtde2"}) {
        if (d[campo].IsNull())
            continue;
        try {
            ConferirQuantidadeUsadaLote(dbkuo(), Sessao().Empresa, d[u"ilprocod"].AsInteger(),
                                        d[u"illotecod"].AsInteger(), d[campo].AsFloat());
        } catch (const std::runtime_error& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            DBGridLotes->setFocus();
            Abort();
        }
    }
    if (d[u"ilqtde1"].IsNull())
        d[u"ildifestoque"].Clear();
    else
        d[u"ildifestoque"].SetAsFloat(d[u"ilqtde1"].AsFloat() - d[u"estloteqtde"].AsFloat());
    d[u"difcontagem"].SetAsFloat(d[u"ilqtde1"].AsFloat() - d[u"ilqtde2"].AsFloat());
}

void TFrmCtrlContagemEst::QLoteInvAfterPost()
{
    TDataSet& d = QLoteInv;
    try {
        GravarLoteContagem(dbkuo(), Contagem(),
                           {d[u"ilprocod"].AsInteger(), d[u"illotecod"].AsInteger(), Numero(d[u"ilqtde1"]),
                            Numero(d[u"ilqtdecont"]), d[u"estloteqtde"].AsFloat()});
        d.CommitRecord();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Posts open edits, checks the lots and asks its questions before anything is finalised. Each
// early return comes before FinalizarContagemEstoque has succeeded, while rows already posted stay
// written.
void TFrmCtrlContagemEst::tbGravarClick()
{
    const int contagem = Contagem();
    if (contagem <= 0)
        return;
    TDatabase& banco = dbkuo();
    // Taken before the questions, so the time spent answering them does not shift the finalising
    // time.
    const QDateTime agora = ObterDataHoraServidor();
    // A row still being typed is written first, so that the checks below take it into account. A
    // value refused in BeforePost has already shown its message and arrives here as EAbort, which
    // ends the finalising.
    try {
        for (TQuery* q : {&QItemInv, &QLoteInv})
            if (q->IsEditing())
                q->Post();
    } catch (const EAbort&) {
        return;
    }
    if (const QString lotes = ConferirLotesContagem(banco, contagem); !lotes.isEmpty()) {
        MostrarMensagem(lotes, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente finalizar este processo de contagem?"), tmConfirmacao) != mrYes)
        return;
    const bool zerar = Opcao(rgCamposVazios) == 1;
    if (zerar &&
        MostrarMensagem(QStringLiteral("Você selecionou a opção para zerar o estoque dos produtos com os campos vazios. "
                                       "Tem certeza de que quer fazer isso?"),
                        tmConfirmacao) != mrYes)
        return;
    TFinalizacaoContagem f{contagem, Sessao().Empresa, Sessao().Usuario, false, zerar, agora};
    // Applying is offered only when something was counted or empty fields are to be zeroed.
    // Otherwise, or if the user declines, Aplicar stays false and the count is still finalised.
    f.Aplicar = (zerar || ContagemComAlgoContado(banco, contagem)) &&
                MostrarMensagem(QStringLiteral("Deseja aplicar esta contagem no estoque?"), tmConfirmacao) == mrYes;
    if (f.Aplicar) {
        // Declining here differs from declining above: it leaves the method and nothing is
        // finalised. Products and lots are checked separately, so two questions can follow each
        // other.
        if (ContagensProdutosDivergentes(banco, contagem) &&
            MostrarMensagem(QStringLiteral("As contagens de Produtos estão divergentes!\r\nDeseja realmente aplicar no "
                                           "estoque a Contagem1?"),
                            tmConfirmacao) != mrYes)
            return;
        if (ContagensLotesDivergentes(banco, contagem) &&
            MostrarMensagem(QStringLiteral("As contagens de Lotes estão divergentes!\r\nDeseja realmente aplicar no "
                                           "estoque a Contagem1?"),
                            tmConfirmacao) != mrYes)
            return;
    }
    try {
        FinalizarContagemEstoque(banco, f);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    AbrirCabecalho(contagem);
}

void TFrmCtrlContagemEst::tbBuscarClick()
{
    // The company is filled in now as %1, while :0 is left for the listing to supply. A move of
    // QCtrl, reached through DsCtrl, reloads the rows.
    MostrarListagem(QStringLiteral("select inv_id,inv_empparcod,inv_dt,pardes,cast(case trim(inv_sta) when 'AB' then "
                                   "'Contagem Aberta' when 'FA' then 'Contagem Finalizada e Aplicada' when 'FN' then "
                                   "'Contagem Finalizada e Não Aplicada' else '' end as varchar(60)) as situacao from "
                                   "inventario join par on inv_usrid=parcod and cast(inv_id as varchar(254)) like :0 "
                                   "and inv_empparcod = %1 order by inv_id desc")
                        .arg(Sessao().Empresa),
                    DsCtrl, nullptr, true);
}

// Shared by both reports, which receive the same parameters under names the Jasper reports must
// also use. Codes go as the text in the edits, so an unused filter is passed as empty text. They
// are the filters on screen when printing, not those in force when the rows were loaded.
void TFrmCtrlContagemEst::ImprimirRelatorio(const QString& Nome)
{
    const auto texto = [this](const char* nome) {
        return Componentes.Controle<QLineEdit>(QLatin1String(nome))->text().trimmed();
    };
    TRelatorioVisualizador r(Nome);
    r.AdicionarParametro(QStringLiteral("P_INVCOD"), QString::number(Contagem()));
    r.AdicionarParametro(QStringLiteral("P_FORN"), texto("EditFornCod"));
    r.AdicionarParametro(QStringLiteral("P_DEPP"), texto("EditDepCod"));
    r.AdicionarParametro(QStringLiteral("P_SECP"), texto("EditSecCod"));
    r.AdicionarParametro(QStringLiteral("P_CAT"), texto("EditCatCod"));
    r.AdicionarParametro(QStringLiteral("P_SCAT"), texto("EditSCatCod"));
    r.AdicionarParametro(QStringLiteral("P_MARCA"), texto("EditMarcaCod"));
    r.AdicionarParametro(QStringLiteral("P_FAM"), texto("EditFamCod"));
    r.AdicionarParametro(QStringLiteral("P_DISPVEN"), cbDispVen->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    r.Executar(0);
}

void TFrmCtrlContagemEst::tbImprInventarioClick()
{
    // AtualizarModoTela does not disable this button, so the check for a loaded count is needed
    // here.
    if (Contagem() <= 0) {
        MostrarMensagem(QStringLiteral("Busque um inventário."), tmInformacao);
        return;
    }
    ImprimirRelatorio(QStringLiteral("tv_inventario"));
}

void TFrmCtrlContagemEst::tbImpListaProdutosClick()
{
    if (Contagem() <= 0) {
        MostrarMensagem(QStringLiteral("Inicie uma contagem ou busque um inventário."), tmInformacao);
        return;
    }
    ImprimirRelatorio(QStringLiteral("tv_contagem_estoque_inventario"));
}

void TFrmCtrlContagemEst::tbSairClick() { close(); }

} // namespace tavoren
