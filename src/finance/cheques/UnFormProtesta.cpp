/*
 * Protests open titles, or reverses protests already made, with CBSituacao choosing between the
 * two. tbSelecionarClick reads that choice to build the select and name the save button, and fills
 * QueryDoc, where marks, protest data and portfolio codes wait in memory. gravar collects the
 * marked rows, demands the missing data when protesting, asks, and calls RegistrarProtestos or
 * LimparProtestos before listing again. ImprCartaProtestoClick prints the letter for the same
 * marks. Typing a protest date also marks its row, so both ways of marking end in the check
 * column.
 */
#include "UnFormProtesta.h"

#include "UnListaCheques.h"

#include "finance/services/UnProtestoTitulos.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnRelatorioJasper.h"

namespace tavoren {

namespace {

// Open receivables of every company, with their debtor, representative and portfolio.
const char* const kSelecao =
    "select d.docdevparcod, par.pardes as devpardes, d.doccod, cast(' ' as varchar(1)) as check, d.doctipo, "
    "d.docsta, cast(d.docdvenc as date) as docdvenc, d.docv, d.docdpag, d.docnum, d.doctccod, d.docbancod, "
    "d.docempparcod, d.docag, d.doccc, d.doc_valor_protesto, d.doc_orgao_protesto, d.docprotestodt, "
    "d.docprotestousuparcod, cast(d.docdemi as date) as docdemi, cast(d.docdlan as date) as docdlan, d.docdsta, "
    "d.docfunparcod, r.parcod as vendparcod, r.pardes as vendpardes, d.doc_cart_codigo, cart_descricao, "
    "cast(case when d.doctipo in ('CRC','CRO') and trim(coalesce(d.docparc, '')) <> '' "
    "          then d.doc_notafiscal || '-' || d.docparc "
    "          when d.doctipo in ('CPF','CPO') and trim(coalesce(d.docparc, '')) <> '' "
    "          then d.doc_notafiscal || '  ' || d.docparc else d.doc_notafiscal end as varchar(254)) "
    "  as doc_notafiscal, tc.tctdoc as cob, tc.tcdes as cobranca, b.bandes as banco "
    "from doc d left join par on d.docdevparcod = par.parcod left join par r on d.docrcaparcod = r.parcod "
    "left join carteiras on d.doc_cart_codigo = cart_codigo left join tc on tc.tccod = d.doctccod "
    "left join ban b on b.bancod = d.docbancod "
    "where d.doctipo in ('CRC','CRO') and d.docdbai is null and d.docsta not in ('EX','RN','BA')";

// Columns open to the clerk. Apart from the mark, gravar names the same four fields when it
// collects changes, so a field added here must be added there to be saved.
const char* const kEditaveis[] = {"check", "doc_valor_protesto", "doc_orgao_protesto", "docprotestodt",
                                  "doc_cart_codigo"};
const QString kMarca = QStringLiteral("X");



} // namespace

// The handlers set first use controls and helpers created further down, m_carteiras among them.
// That works because they run when the query opens or moves, and the constructor opens nothing.
TFormProtesta::TFormProtesta(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // Marks and what the clerk types stay in the list: the protests are written by their service.
    QueryDoc.SetCachedUpdates(true);
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({"docv", "doc_valor_protesto"});
    QueryDoc.AfterOpen = [this](TDataSet& d) {
        // A protest date typed marks the row; cleared, unmarks it.
        d[u"docprotestodt"].OnChange = [this](TField& f) {
            // Clearing the date writes an empty mark where the select gives a blank; both count as
            // unmarked, since the readers look for "X" alone.
            QueryDoc[u"check"].SetAsString(f.IsNull() ? QString() : kMarca);
        };
        // The portfolio's cell: its list on the space bar, a typed code checked on leaving, once the fields exist.
        if (!m_carteiraLigada) {
            m_carteiraLigada = true;
            m_carteiras->AdicionarColuna(DBGrid1->ColumnByFieldName(QStringLiteral("doc_cart_codigo")),
                                         {&d[u"cart_descricao"]}, Lookups::CarteiraTitulo);
        }
    };
    QueryDoc.AfterScroll = [this](TDataSet& d) { tbGravar->setEnabled(d.Active() && !d.IsEmpty()); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormProtesta(), {{"doc", &DsDoc}});
    static_cast<TControlesFiltro&>(*this) = ControlesFiltro(Componentes);
    // This combo is fetched by its quoted name, so renaming it in the screen's declaration must be
    // followed here.
    CBSituacao = Componentes.Controle<QComboBox>(QStringLiteral("CBSituacao"));
    DefinirColunasEditaveis(*DBGrid1, kEditaveis, Qt::white);
    m_marcas = MarcasDocumentos(DBGrid1);
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00.00"), c.ObterTotal(QStringLiteral("docv"))));
    };
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    m_carteiras = new TCriadorLookupGrid(DBGrid1);
    DBGrid1->SetReadOnly(true);

    TEventosControle::De(EditDoc)->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    TEventosControle::De(EditNF)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    ComboData->setCurrentIndex(1);
    CBSituacao->setCurrentIndex(0);
    connect(CBSituacao, &QComboBox::currentIndexChanged, this, [this] { CBSituacaoChange(); });
    // Dates are set here and not in FormShow, which sets none, so showing the screen again keeps
    // the periods chosen.
    const QDate hoje = QDate::currentDate();
    for (QDateEdit* d : {DTPVenc1, DTPVenc2, DTPProtestoIni, DTPProtestoFim})
        d->setDate(hoje);
    tbGravar->setEnabled(false);
    StatusBar2->DefinirTextoPainel(0, QStringLiteral("Total títulos a protestar"));
    StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00.00"), 0));
    // Sets the first visibility by hand, because the signal was connected after the index had been
    // chosen.
    CBSituacaoChange();
}

void TFormProtesta::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

bool TFormProtesta::Protestados() const
{
    // Index 1 means titles already protested; any other, even -1 for no choice, means titles still
    // to protest.
    return CBSituacao->currentIndex() == 1;
}

void TFormProtesta::CBSituacaoChange()
{
    // The protest period and the letter button are shown only for titles already protested.
    GBProtesto->setVisible(Protestados());
    ImprCartaProtesto->setVisible(Protestados());
}

void TFormProtesta::tbSelecionarClick()
{
    TTrechoSQL s{QString::fromLatin1(kSelecao)};
    if (!CheckQData->isChecked())
        s += TTrechoSQL(QStringLiteral(" and cast(d.%1 as date) between :0 and :1")
                            .arg(ComboData->currentIndex() == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc")),
                        {DTPVenc1->date(), DTPVenc2->date()});
    // A filled or null docprotestodt separates the two lists, so no title is in both. The protest
    // period applies only to the first and adds to the entry or due date period above: a title
    // must fall within both unless one is switched off.
    if (Protestados()) {
        s += QStringLiteral(" and d.docprotestodt is not null");
        if (!cbProtestoQualquerData->isChecked())
            s += TTrechoSQL(QStringLiteral(" and cast(d.docprotestodt as date) between :0 and :1"),
                            {DTPProtestoIni->date(), DTPProtestoFim->date()});
    } else {
        s += QStringLiteral(" and d.docprotestodt is null");
    }
    s += FiltrosTitulos(EditTCCod, EditDev, EditDoc, EditNF);
    s += QStringLiteral(" order by d.docdvenc, d.docnum, d.docempparcod, d.doccod");
    if (!ReabrirDataSet(QueryDoc, s))
        return;
    MostrarLista(QueryDoc, *DBGrid1, tbGravar);
    // The one save button serves both tasks, so its caption is renewed with each list.
    tbGravar->setText(Protestados() ? QStringLiteral("&Estornar") : QStringLiteral("&Protestar"));
    // Puts the keyboard on the first column of the grid when there is something to mark; an empty
    // list leaves the focus where it was.
    if (!QueryDoc.IsEmpty()) {
        DBGrid1->SetSelectedIndex(0);
        DBGrid1->setFocus();
    }
}

void TFormProtesta::tbGravarClick()
{
    GravarAvisando([this] { gravar(); });
}

void TFormProtesta::gravar()
{
    if (!QueryDoc.Active())
        return;
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    static const std::pair<const char*, const char*> kCampos[] = {{"doc_valor_protesto", "Vl.Protesto"},
                                                                  {"doc_orgao_protesto", "Órgão.Protesto"},
                                                                  {"doc_cart_codigo", "Cód.Carteira"}};
    // Read once, so that the check of the fields, the question and the service called all follow
    // the same choice.
    const bool protestados = Protestados();
    QList<TAlteracaoTitulo> titulos;
    QString relatorio;
    double soma = 0;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() != kMarca)
            return;
        soma += QueryDoc[u"docv"].AsFloat();
        TAlteracaoTitulo t{QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger(), {}};
        // A reversal skips the check and leaves Colunas empty, as only company and code go to
        // LimparProtestos.
        if (!protestados) {
            QString faltando;
            for (const auto& [campo, rotulo] : kCampos) {
                const TField& f = QueryDoc[QString::fromLatin1(campo)];
                // Null and blank both count as missing, and for the portfolio so does 0. A title
                // with no protest value, an office filled in and portfolio 0 gets two lines in the
                // report, Vl.Protesto and Cód.Carteira.
                if (f.IsNull() || f.AsString().trimmed().isEmpty() ||
                    (f.FieldName() == QLatin1String("doc_cart_codigo") && f.AsInteger() == 0))
                    faltando += QStringLiteral("\r\n      -informe o campo: ") + QString::fromUtf8(rotulo);
            }
            // Titles with gaps get a heading with the debtor's name, and complete ones add
            // nothing, so an empty report means all the marked titles may go on.
            if (!faltando.isEmpty())
                relatorio += QStringLiteral("\r\n* Na linha \"") + QueryDoc[u"devpardes"].AsString() +
                             QStringLiteral("\":") + faltando;
            t.Colunas = CamposAlterados(QueryDoc, {"doc_valor_protesto", "doc_orgao_protesto", "docprotestodt",
                                                   "doc_cart_codigo"});
        }
        titulos.append(t);
    });
    if (soma == 0) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um título."), tmInformacao);
        return;
    }
    // One incomplete title holds back the whole batch, before the question and before any writing;
    // the message gathers the gaps of all marked titles, so they can be filled in one pass.
    if (!relatorio.isEmpty()) {
        MostrarMensagem(relatorio, tmAdvertencia);
        return;
    }
    const QString pergunta =
        protestados ? QStringLiteral("Número de títulos a estornar: %1. Prosseguir com estorno?").arg(titulos.size())
                    : QStringLiteral("Número de títulos a protestar: %1. Prosseguir protesto?").arg(titulos.size());
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes)
        return;
    TDatabase& banco = TControleTransacao::ObterDatabase();
    if (protestados) {
        QList<std::pair<int, int>> chaves;
        for (const TAlteracaoTitulo& t : titulos)
            chaves.append({t.Empresa, t.Codigo});
        LimparProtestos(banco, chaves);
    } else {
        RegistrarProtestos(banco, titulos, Sessao().Usuario);
    }
    // An exception from either service skips this, so what was typed remains in the list. After
    // success, the titles that changed side leave it, since the select tests the protest date
    // again.
    tbSelecionarClick();
}

void TFormProtesta::ImprCartaProtestoClick()
{
    // The row in edit is posted first, or its fresh mark might be missed.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    QString chaves;
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([&](bool) {
            // Each code is added with a comma before it, so titles 12 and 15 give ",12,15", and an
            // empty text means that nothing is marked.
            if (QueryDoc[u"check"].AsString() == kMarca)
                chaves += QLatin1Char(',') + QString::number(QueryDoc[u"doccod"].AsInteger());
        });
    if (chaves.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um título."), tmAdvertencia);
        return;
    }
    TRelatorioVisualizador r(QStringLiteral("tv_carta_protesto"));
    // The 0 in front takes up the first comma and makes a proper list: ",12,15" becomes "0,12,15".
    r.AdicionarParametro(QStringLiteral("P_DOCCOD"), QLatin1Char('0') + chaves);
    r.Executar(0);
}

void TFormProtesta::tbSairClick()
{
    close();
}

} // namespace tavoren
