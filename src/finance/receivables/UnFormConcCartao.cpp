/*
 * Lists open card titles, lets the clerk mark them and adjust fee and dates in memory, and passes
 * the marked rows to ConciliarCartoes. Filtros() and FiltrosConciliados() copy the inputs of each
 * tab into one structure, from which the two SQL builders compose their selects. Selecionar() has
 * to run first: it reads the server date used by the marks, fills QueryDoc and enables the
 * reconcile button. Changes to a row go through the field handlers set when the query opens, which
 * fill the dates and keep percent, fee and net in step. After a reconciliation, or an error other
 * than a refusal, the list is selected again, which drops the marks.
 */
#include "UnFormConcCartao.h"

#include "finance/collection/UnTitulosCobranca.h"
#include "finance/services/UnConciliacaoCartao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// The columns both lists read of a title, after its mark.
const char* const kColunasTitulo =
    "docempparcod, doccod, docsta, docdsta, docfunparcod, doctipo, cast(docdemi as date) as docdemi, "
    "cast(docdvenc as date) as docdvenc, docdevparcod, pardes, docv, docnum, docnn, docbancod, docag, doccc, "
    "cast(docobs as varchar(254)) as docobs, doctccod, tcdes, doc_conta_id, doc_cc_id, docantecipusuparcod, "
    "docdonocxcod, docdonousuparcod, docdonodt, docparc, ";

// The inner joins leave out a title without a matching collection type or partner; the left joins
// keep one whose partner has no client row or group.
const char* const kOrigem = " from doc join tc on doctccod = tccod join par on docdevparcod = parcod "
                            "left join cli on cliparcod = parcod left join cliente_grupo on cli_cg_codigo = cg_codigo ";

// Starts with "and", so it can only follow a where clause that already has a condition.
const char* const kCartoes = " and tctdoc in ('POSC','POSD','POST','TEFC','TEFD')";

// Indexed by TipoData, so the order has to match the items of ComboData and ComboData2.
const char* const kColunasData[] = {"docdemi", "docdvenc", "docdpag"};
// Indexed by Ordem, in the order of the two sort combos; both builders append doccod so that
// titles with equal keys keep a steady order.
const char* const kOrdens[] = {" order by docdvenc", " order by docdemi", " order by doc_notafiscal",
                               " order by docnum", " order by pardes"};

// The pending list's cells the clerk may type: the fee three ways and the two dates.
const char* const kEditaveis[] = {"doctaxacartao", "vltaxa", "vlliq", "docdpag", "docdbai"};

// The conditions both lists share: the period and the typed filters, every value bound.
TTrechoSQL Condicoes(const TFiltrosConcCartao& f)
{
    // A null column stands for "any date". Otherwise the index is clamped, so a combo with nothing
    // chosen (-1) falls back to docdemi instead of reading outside the array.
    TTrechoSQL s = SQLFiltroComumTitulos(
        FiltroComumDe(f, f.QualquerData ? nullptr : kColunasData[qBound(0, f.TipoData, 2)]));
    // Each piece numbers its own placeholders from :0 and brings its own values. The pending list
    // never sets this code or the next, so both conditions apply to the reconciled list alone.
    if (f.CaixaBaixa > 0)
        s += TTrechoSQL(QStringLiteral(" and docdonocxcod = :0"), {f.CaixaBaixa});
    if (f.FuncionarioBaixa > 0)
        s += TTrechoSQL(QStringLiteral(" and docdonousuparcod = :0"), {f.FuncionarioBaixa});
    return s;
}

QString Dinheiro(double valor) { return FormatFloat(QStringLiteral("#,#0.00"), valor); }

// Runs after either list opens. The percent is taken directly because both selects return it; the
// money columns go through FindField, which lets the loop pass over the net column that belongs to
// the other list.
void formatar(TDataSet& d)
{
    d[u"doctaxacartao"].SetDisplayFormat(QStringLiteral("#,#00.0000"));
    for (const char* nome : {"docv", "vltaxa", "vlliq", "vlpag"}) // the net is "vlpag" on the reconciled list
        if (TField* c = d.FindField(QString::fromLatin1(nome)))
            c->SetDisplayFormat(QStringLiteral("#,#00.00"));
}

// A date typed in an input box until it is one; false when the box is cancelled.
bool PerguntarData(const QString& Rotulo, QDate& Data)
{
    // The box starts with the workstation's date, not the server's. The text lives outside the
    // loop, so a refused entry is offered again for correction.
    QString texto = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (;;) {
        if (!PerguntarTexto(QStringLiteral("Aplicação"), Rotulo, texto))
            return false;
        const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        // Checks the calendar as well as the format: 31/02/2024 is refused. Data is written only
        // here, so cancelling leaves the caller's date as it was.
        if (d.isValid()) {
            Data = d;
            return true;
        }
        MostrarMensagem(QStringLiteral("Data no formato inválido."), tmAdvertencia);
    }
}

} // namespace

TTrechoSQL SQLTitulosConciliar(const TFiltrosConcCartao& f)
{
    // The rate comes from the collection type: a title of 200.00 at 2.5 gets a fee of 5.00 and a
    // net of 195.00, while a null or zero rate gives no fee and a net equal to the value. A filled
    // docparc is added to the invoice number, so 1234 with parcel A reads 1234-A. The mark and the
    // two dates are placeholders with a type cast, there for the clerk to fill in the grid.
    TTrechoSQL s(QStringLiteral("select cast('' as varchar(1)) as check, ") + QString::fromLatin1(kColunasTitulo) +
                 QStringLiteral("case when trim(coalesce(docparc, '')) <> '' then cast(doc_notafiscal || '-' || "
                                "docparc as varchar) else doc_notafiscal end as doc_notafiscal, "
                                "coalesce(tctaxacartao, 0) as doctaxacartao, "
                                "case when tctaxacartao > 0 then docv * tctaxacartao / 100 else 0.00 end as vltaxa, "
                                "case when tctaxacartao > 0 then docv - (docv * tctaxacartao / 100) else docv end "
                                "as vlliq, cast(null as date) as docdpag, cast(null as date) as docdbai") +
                 QString::fromLatin1(kOrigem) +
                 QStringLiteral("where docempparcod = :0 and doctipo in ('CRC','CRO') and docdbai is null "
                                "and docsta not in ('EX','RN','BA','DD')"),
                 {f.Empresa});
    // The two kinds exclude each other: "Factory" replaces the card condition instead of adding to
    // it.
    s += f.Factory ? QStringLiteral(" and tctipo in ('FACTORY')") : QString::fromLatin1(kCartoes);
    s += Condicoes(f);
    return s + QString::fromLatin1(kOrdens[qBound(0, f.Ordem, 4)]) + QStringLiteral(", doccod");
}

TTrechoSQL SQLTitulosConciliados(const TFiltrosConcCartao& f)
{
    // Here the percent is the one stored in the title, not the type's present rate, so a later
    // change of rate does not alter this list. A title of 200.00 stored with 3 shows a fee of 6.00
    // and vlpag 194.00; a null percent counts as zero. No company condition is set in this text.
    TTrechoSQL s(QStringLiteral("select ") + QString::fromLatin1(kColunasTitulo) +
                 QStringLiteral("doc_notafiscal, coalesce(doctaxacartao, 0) as doctaxacartao, "
                                "docv * coalesce(doctaxacartao, 0) / 100 as vltaxa, "
                                "docv - (docv * coalesce(doctaxacartao, 0) / 100) as vlpag, "
                                "cast(docdpag as date) as docdpag, cast(docdbai as date) as docdbai") +
                 QString::fromLatin1(kOrigem) +
                 QStringLiteral("where doctipo in ('CRC','CRO') and docsta = 'BA'") + QString::fromLatin1(kCartoes));
    s += Condicoes(f);
    return s + QString::fromLatin1(kOrdens[qBound(0, f.Ordem, 4)]) + QStringLiteral(", doccod");
}

// The order matters: the query handlers are set before anything is opened, and Construir has to
// run before the grids, edits and combos are touched, since their pointers are null until then.
TFormConcCartao::TFormConcCartao(QWidget* parent)
    : TFormBase(parent), DsDoc(&QueryDoc, false), DsDocConc(&QueryDocConc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryDocConc.Name = QStringLiteral("QueryDocConc");
    // Marks, fees and dates live in the list only: the reconciliation is the title service's.
    for (TQuery* q : {&QueryDoc, &QueryDocConc}) {
        q->SetCachedUpdates(true);
        // Refuses new rows, so the lists hold only titles that came from the select.
        q->BeforeInsert = [](TDataSet&) { Abort(); };
    }
    QueryDoc.AfterOpen = [this](TDataSet& d) {
        formatar(d);
        // One handler serves the three columns and tells them apart by field name; it writes to
        // all three itself, hence the guard in recalcularTaxa.
        for (const char* nome : {"doctaxacartao", "vltaxa", "vlliq"})
            d[QString::fromLatin1(nome)].OnChange = [this](TField& c) { recalcularTaxa(c); };
        // A marked title is paid and settled today until the clerk says otherwise; unmarked, it has neither.
        d[u"check"].OnChange = [this](TField& c) {
            TDataSet& ds = c.DataSet();
            if (c.AsString() == QLatin1String("X")) {
                // m_hoje was read at the last selection, so a list left open past midnight still
                // gives that day. Marking a row again replaces dates typed before.
                ds[u"docdpag"].SetAsDate(m_hoje);
                ds[u"docdbai"].SetAsDate(m_hoje);
            } else {
                ds[u"docdpag"].Clear();
                ds[u"docdbai"].Clear();
            }
        };
    };
    QueryDocConc.AfterOpen = [](TDataSet& d) { formatar(d); };
    // The keys "doc" and "docconc" are how the declaration refers to these sources; a change has
    // to be made on both sides.
    Componentes.Construir(AreaCliente(), DeclaracaoFormConcCartao(), {{"doc", &DsDoc}, {"docconc", &DsDocConc}});
    EditCxDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"));
    DefinirColunasEditaveis(*DBGrid1, kEditaveis, Qt::white);
    m_marcas = new TGridCustomizado(DBGrid1);
    // The mark column is taken by position, so it has to stay the first column of DBGrid1.
    m_marcas->DefinirColunaMarcacao(DBGrid1->Columns(0));
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        mostrarTotais(c.ObterTotal(QStringLiteral("doccod")), c.ObterTotal(QStringLiteral("docv")),
                      c.ObterTotal(QStringLiteral("vlliq")));
    };
    // The total under doccod is shown as the number of documents, which is why it is registered
    // differently from the two money totals.
    m_marcas->AdicionarTotal(QStringLiteral("doccod"), 1);
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    m_marcas->AdicionarTotal(QStringLiteral("vlliq"), 0);
    // Space marks (the helper's), Enter goes on to the next cell that can be typed in.
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) {
        // Both calls get the same key by reference, so the second sees whatever the marking helper
        // has made of it.
        m_marcas->TeclarGrade(k);
        AvancarColunaEditavelGrade(DBGrid1, k);
    };
    m_busca = new TGridCustomizado(DBGrid2);
    for (TGridCustomizado* g : {m_marcas, m_busca}) {
        g->TituloBusca = QStringLiteral("Busca de Documentos");
        g->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
        g->PerguntarPeloTitulo = true;
    }
    DBGrid2->SetReadOnly(true);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    TEventosControle::De(EditNF)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditNFConc)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // By default the pending list is filtered by due date (index 1, docdvenc) and the reconciled
    // one by docdpag (index 2).
    ComboData->setCurrentIndex(1);
    ComboData2->setCurrentIndex(2);
    cbOrdem->setCurrentIndex(0);
    cbOrdemConc->setCurrentIndex(0);
    // The radio buttons are found by object name, group name plus index; the first one, cards, is
    // the starting choice.
    if (auto* b = rgTipo->findChild<QAbstractButton*>(QStringLiteral("rgTipo_0")))
        b->setChecked(true);
    // Stays off until Selecionar() finds at least one title.
    btnConciliar->setEnabled(false);
    mostrarTotais(0, 0, 0);
    // While the screen is open an error no handler catches is shown in its words: a date typed wrong in a cell as
    // "Data inválida.", any other as it stands.
    m_manipuladorAnterior = InstalarManipuladorExcecao([](QObject*, const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        // Recognised by the English wording of the message, ignoring case; if the conversion's
        // text changed, the raw message would be shown instead.
        if (mensagem.toLower().contains(QLatin1String("is not a valid date")))
            MostrarMensagem(QStringLiteral("Data inválida."), tmInformacao);
        else
            MostrarMensagem(mensagem, tmAdvertencia);
    });
}

// Puts back the handler that the constructor replaced. This supposes that screens replacing it
// close in the reverse order of opening; otherwise an older handler would be restored over a newer
// one.
TFormConcCartao::~TFormConcCartao() { InstalarManipuladorExcecao(std::move(m_manipuladorAnterior)); }

void TFormConcCartao::FormShow()
{
    TFormBase::FormShow();
    // The base class runs at each showing, but the defaults below are set just once, so showing
    // the screen again keeps the filters the clerk typed.
    if (m_mostrada)
        return;
    m_mostrada = true;
    PageControl1->setCurrentIndex(0);
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DTPVenc1, DTPVenc2, DTConc1, DTConc2})
        d->setDate(hoje);
    PreencherCaixaUsuario(EditCxCod, EditCxDes);
}

TFiltrosConcCartao TFormConcCartao::Filtros() const
{
    TFiltrosConcCartao f;
    f.Empresa = Sessao().Empresa;
    // Index 1 of the radio group is "Factory"; any other value, including no choice, means cards.
    f.Factory = rgTipo->property("ItemIndex").toInt() == 1;
    f.QualquerData = CheckQData->isChecked();
    f.TipoData = ComboData->currentIndex();
    f.Inicio = DTPVenc1->date();
    f.Fim = DTPVenc2->date();
    f.NotaFiscal = EditNF->text().trimmed();
    f.Documento = EditDoc->text().trimmed();
    f.Cliente = CodigoDigitado(EditDev);
    f.Grupo = CodigoDigitado(EditGrupo);
    f.Cobranca = CodigoDigitado(EditTCCod);
    f.Ordem = cbOrdem->currentIndex();
    return f;
}

TFiltrosConcCartao TFormConcCartao::FiltrosConciliados() const
{
    // Empresa and Factory keep their defaults, since the reconciled select uses neither a company
    // nor the factoring choice.
    TFiltrosConcCartao f;
    f.QualquerData = CheckQData2->isChecked();
    f.TipoData = ComboData2->currentIndex();
    f.Inicio = DTConc1->date();
    f.Fim = DTConc2->date();
    f.NotaFiscal = EditNFConc->text().trimmed();
    f.Documento = EditDocConc->text().trimmed();
    f.Cliente = CodigoDigitado(EditDevConc);
    f.Grupo = CodigoDigitado(EditGrupoConc);
    f.Cobranca = CodigoDigitado(EditTCConc);
    f.CaixaBaixa = CodigoDigitado(EditCxBaixa);
    f.FuncionarioBaixa = CodigoDigitado(EditFuncB);
    f.Ordem = cbOrdemConc->currentIndex();
    return f;
}

void TFormConcCartao::Selecionar()
{
    // Has to be read before the clerk can mark a row, because the mark handler copies it into both
    // dates.
    m_hoje = ObterDataHoraServidor().date();
    {
        // The inner block ends the guard before the heading and the button are updated, so the
        // grid is connected again by then.
        TControlesDesligados guarda(QueryDoc);
        ReabrirDataSet(QueryDoc, SQLTitulosConciliar(Filtros()));
        QueryDoc.First();
    }
    // The new rows come unmarked, so the heading of the mark column is blanked as well.
    DBGrid1->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    btnConciliar->setEnabled(!QueryDoc.IsEmpty());
}

void TFormConcCartao::SelecionarConciliados()
{
    ReabrirDataSet(QueryDocConc, SQLTitulosConciliados(FiltrosConciliados()));
}

void TFormConcCartao::mostrarTotais(double Quantidade, double Valor, double Liquido)
{
    // The count arrives as a double like the sums, and is rounded to show a whole number.
    StatusLanc->DefinirTextoPainel(0, QStringLiteral("Qt Doc: %1").arg(qRound(Quantidade)));
    StatusLanc->DefinirTextoPainel(1, QStringLiteral("Valor Total Doc: ") + Dinheiro(Valor));
    StatusLanc->DefinirTextoPainel(2, QStringLiteral("Valor Liquido: ") + Dinheiro(Liquido));
}

// The fee by the column typed: the percent gives fee and net, the fee gives percent and net, the net gives fee and
// percent.
void TFormConcCartao::recalcularTaxa(TField& Campo)
{
    // The assignments below fire OnChange again; without this return each write would start
    // another calculation.
    if (m_recalculando)
        return;
    m_recalculando = true;
    try {
        TDataSet& d = Campo.DataSet();
        const TDecimal valor = d[u"docv"].AsDecimal(), percentual = d[u"doctaxacartao"].AsDecimal();
        const QString nome = Campo.FieldName();
        // The field name decides which value rules. On a title of 200.00, a fee typed as 5.00
        // means 2.5 percent and a net of 195.00; a net typed as 194.00 means a fee of 6.00 and 3
        // percent. When the percent itself was typed, percentual already holds the new value.
        const TTaxaCartao t = nome == QLatin1String("vltaxa")  ? TaxaPorValor(valor, percentual, Campo.AsDecimal())
                              : nome == QLatin1String("vlliq") ? TaxaPorLiquido(valor, percentual, Campo.AsDecimal())
                                                               : TaxaPorPercentual(valor, percentual);
        d[u"doctaxacartao"].SetAsDecimal(t.Percentual);
        d[u"vltaxa"].SetAsDecimal(t.Taxa);
        d[u"vlliq"].SetAsDecimal(t.Liquido);
    } catch (...) {
        // Without this reset one failed calculation would leave the flag set, and later edits
        // would no longer be recalculated.
        m_recalculando = false;
        throw;
    }
    m_recalculando = false;
}

void TFormConcCartao::AplicarDatas()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    QDate pagamento, baixa;
    // Both dates are asked before any row is touched, so cancelling either box changes nothing.
    if (!PerguntarData(QStringLiteral("Informe a data de concilição (dd/mm/yyyy)."), pagamento) ||
        !PerguntarData(QStringLiteral("Informe a data da baixa (dd/mm/yyyy)."), baixa))
        return;
    // Posts the row being edited, so that a mark just typed is seen by the loop.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    // Keeps the grid from following the cursor through the whole list; the bookmark then returns
    // the clerk to the row they were on.
    TControlesDesligados guarda(QueryDoc);
    const TBookmark posicao = QueryDoc.GetBookmark();
    for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next())
        if (QueryDoc[u"check"].AsString() == QLatin1String("X")) {
            QueryDoc.Edit();
            QueryDoc[u"docdpag"].SetAsDate(pagamento);
            QueryDoc[u"docdbai"].SetAsDate(baixa);
            QueryDoc.Post();
        }
    if (QueryDoc.BookmarkValid(posicao))
        QueryDoc.GotoBookmark(posicao);
}

void TFormConcCartao::btnConciliarClick()
{
    TConciliacaoCartao c;
    c.Caixa = CodigoDigitado(EditCxCod);
    c.Usuario = Sessao().Usuario;
    // The desk is checked first, before rows are gathered or anything is asked.
    if (c.Caixa <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Caixa."), tmAdvertencia);
        EditCxCod->setFocus();
        return;
    }
    // Saves the cell still being edited to the row, so the last fee or date typed goes into the
    // reconciliation.
    if (QueryDoc.Active() && QueryDoc.IsEditing())
        QueryDoc.Post();
    QList<TTituloConciliacao> titulos;
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([&](bool) {
            if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
                return;
            TTituloConciliacao t;
            t.Empresa = QueryDoc[u"docempparcod"].AsInteger();
            t.Codigo = QueryDoc[u"doccod"].AsInteger();
            t.Percentual = QueryDoc[u"doctaxacartao"].AsDecimal();
            t.Taxa = QueryDoc[u"vltaxa"].AsDecimal();
            // An empty date is left unset in the title, so ConciliarCartoes can tell it from a
            // filled one.
            if (!QueryDoc[u"docdpag"].IsNull())
                t.Pagamento = QueryDoc[u"docdpag"].AsDate();
            if (!QueryDoc[u"docdbai"].IsNull())
                t.Baixa = QueryDoc[u"docdbai"].AsDate();
            titulos.append(t);
        });
    if (titulos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um Título."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja Conciliar os documentos selecionados?"), tmConfirmacao) != mrYes)
        return;
    // Prevents a second click while the titles are being written. A refusal turns it on again
    // below; the other exits leave that to Selecionar().
    btnConciliar->setEnabled(false);
    try {
        ConciliarCartoes(TControleTransacao::ObterDatabase(), c, titulos);
    } catch (const TRecusaConciliacao& e) {
        // A refusal keeps the list, so marks, fees and dates remain for the clerk to correct and
        // try again; when it concerns the desk, the focus goes there.
        btnConciliar->setEnabled(true);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        if (e.Caixa)
            EditCxCod->setFocus();
        return;
    } catch (const std::exception& e) {
        // Nothing was written (a title changed by another workstation, the server's refusal): the list is
        // selected again, so it shows the titles as they stand.
        Selecionar();
        TratarExcecaoAplicacao(this, e);
        return;
    }
    // Reads the list afresh: the marks are gone and the button follows whether any open title is
    // left.
    Selecionar();
}

void TFormConcCartao::Imprimir()
{
    // Takes the inputs as they stand now, so after a filter is changed the print can differ from
    // the list still on screen.
    const TFiltrosConcCartao f = Filtros();
    TRelatorioVisualizador r(QStringLiteral("tv_ext_conc_cartao_nao_conciliado"));
    r.AdicionarParametro(QStringLiteral("P_DTQD"), f.QualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametroInteiro(QStringLiteral("P_TPDT"), f.TipoData);
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, f.Inicio.startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, f.Fim.startOfDay());
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), f.Empresa);
    // The codes go as typed text, not as the numbers held in f.
    r.AdicionarParametro(QStringLiteral("P_NFNUM"), EditNF->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_DOCNUM"), EditDoc->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_COB"), EditTCCod->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_CLI"), EditDev->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_GRUPOCLI"), EditGrupo->text().trimmed());
    r.AdicionarParametroInteiro(QStringLiteral("P_CLASSIF"), f.Ordem);
    r.Executar(0);
}

void TFormConcCartao::ImprimirConciliados()
{
    const TFiltrosConcCartao f = FiltrosConciliados();
    TRelatorioVisualizador r(QStringLiteral("tv_ext_conc_cartao_conciliado"));
    r.AdicionarParametro(QStringLiteral("P_DTQD"), f.QualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametroInteiro(QStringLiteral("P_TPDT"), f.TipoData);
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, f.Inicio.startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, f.Fim.startOfDay());
    // Taken from the session because FiltrosConciliados() leaves f.Empresa at 0.
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), Sessao().Empresa);
    r.AdicionarParametro(QStringLiteral("P_NFNUM"), EditNFConc->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_DOCNUM"), EditDocConc->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_COB"), EditTCConc->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_CLI"), EditDevConc->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_FUNBAIXA"), EditFuncB->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_CXBAIXA"), EditCxBaixa->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_GRUPOCLI"), EditGrupoConc->text().trimmed());
    r.AdicionarParametroInteiro(QStringLiteral("P_CLASSIF"), f.Ordem);
    r.Executar(0);
}

void TFormConcCartao::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // F5 works only on the first tab, where the marks are. Clearing Key marks it as handled; on
    // the other tab it goes on to the calls below.
    if (Key == Qt::Key_F5 && PageControl1->currentIndex() == 0) {
        Key = 0;
        AplicarDatas();
        return;
    }
    // When this helper deals with the key, the base class must not act on it again.
    if (SairListaTitulos(this, Key, QueryDoc))
        return;
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
