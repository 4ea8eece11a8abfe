/*
 * Lists receivable titles that may be anticipated and, on a second tab, those already anticipated,
 * each by cheque, boleto or card. Filtros() turns a tab's inputs into one structure, from which
 * the SQL functions build the list and imprimir() the report's parameters. In the first list the
 * user marks rows and edits their rates and dates in memory, and recalcularLinha() refreshes the
 * row's amounts. btnAnteciparClick() collects the marked rows and passes them to
 * AnteciparTitulos(), then reads the list again. Queries from the kind buttons wait until
 * FormShow() has set the dates.
 */
#include "UnFormAntTit.h"

#include "finance/collection/UnTitulosCobranca.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace tavoren {

namespace {

// The columns both lists read of a title.
const char* const kColunasTitulo =
    "cast('' as varchar(1)) as check, docempparcod, doccod, docsta, docdsta, docfunparcod, doctipo, "
    "cast(docdlan as date) as docdlan, cast(docdvenc as date) as docdvenc, doc_notafiscal, docparc, docdevparcod, "
    "pardes, docv, docnum, docnn, docbancod, docag, doccc, cast(docobs as varchar(254)) as docobs, doctccod, tcdes, "
    "doc_conta_id, doc_cc_id, docantecipusuparcod, docdonocxcod, docdonousuparcod, docdonodt, ";

// The customer record and its group are left joins, so a title whose partner has neither is still
// listed; the collection type and the partner must exist.
const char* const kOrigem = " from doc join tc on doctccod = tccod join par on docdevparcod = parcod "
                            "left join cli on cliparcod = parcod left join cliente_grupo on cli_cg_codigo = cg_codigo ";

// In the order of the date combo's items, since its index picks the column: ligarFiltro() starts
// the first tab at 1, the due date, and the second at 2, the anticipation date. Condicoes() clamps
// the index, so -1 (nothing selected) reads as 0, the launch date.
const char* const kColunasData[] = {"docdlan", "docdvenc", "docantecipdt"};

// The columns the user may change in the first list. Three of them recalculate the row; "check"
// only marks it.
const char* const kEditaveis[] = {"check", "docantecipdt", "doctaxaantecip", "doctaxacartao"};

// The conditions both lists share: the company's receivables of the kind, the period and the typed filters.
TTrechoSQL Condicoes(const TFiltrosAntecipacao& f)
{
    // Each fragment numbers its values from :0 by itself, so fragments are to be joined through
    // TTrechoSQL's own operators and not as plain strings. The documents of the kind are bound as
    // a single array literal.
    TTrechoSQL s(QStringLiteral(" and docempparcod = :0 and tctdoc = any(cast(:1 as varchar[]))"),
                 {f.Empresa, QLatin1Char('{') + DocumentosTipoAntecipacao(f.Tipo).join(u',') + QLatin1Char('}')});
    s += SQLFiltroComumTitulos(
        FiltroComumDe(f, f.QualquerData ? nullptr : kColunasData[qBound(0, f.TipoData, 2)]));
    return s;
}

QString Dinheiro(double valor) { return FormatFloat(QString::fromLatin1(kFormatoDinheiro), valor); }

// Rates with their four places, amounts in money's form (also as the grid paints them).
void formatar(TDataSet& d)
{
    for (const char* nome : {"doctaxaantecip", "doctaxacartao"})
        d[QString::fromLatin1(nome)].SetDisplayFormat(QStringLiteral("#,#00.0000"));
    for (const char* nome : {"docv", "vltaxa", "vltaxacartao", "vlliq"})
        d[QString::fromLatin1(nome)].SetDisplayFormat(QString::fromLatin1(kFormatoDinheiro));
}

} // namespace

// The inner select puts the typed rate and date on each row and computes the fees; the outer one
// is needed because a select cannot use its own aliases to work out vlliq. A title of 1000 with a
// fee of 30 and a card fee of 20 nets 950. The card rate expression serves both the shown column
// and the fee, so the two agree. Only titles with no settlement date and status 'LA' enter.
TTrechoSQL SQLTitulosAntecipar(const TFiltrosAntecipacao& f)
{
    // A card rate only for cards: on another kind it would be a fee posted on no account.
    const TTrechoSQL taxaCartao(f.Tipo == TTipoTituloAntecipacao::Cartao ? QStringLiteral("coalesce(tctaxacartao, 0)")
                                                                         : QStringLiteral("cast(0 as numeric)"));
    return TTrechoSQL(QStringLiteral("select a.*, a.docv - a.vltaxa - a.vltaxacartao as vlliq from (select ") +
                      QString::fromLatin1(kColunasTitulo) +
                      QStringLiteral("cast(:0 as numeric) as doctaxaantecip, cast(:1 as date) as docantecipdt, "),
                      {f.Taxa.Texto(), f.DataAntecipacao}) +
           taxaCartao + QStringLiteral(" as doctaxacartao, ") +
           SQLTaxasAntecipacao(f.Taxa.Texto(), f.DataAntecipacao, f.Compostos, taxaCartao) +
           QString::fromLatin1(kOrigem) +
           QStringLiteral("where doctipo in ('CRC','CRO') and docdbai is null and docsta in ('LA')") + Condicoes(f) +
           QStringLiteral(") a order by a.docdvenc, a.docnum, a.doccod");
}

// Works back from what was posted. For a title of 1000 with debits of 50 and a card rate of 2,
// vltaxacartao is 20, vltaxa the remaining 30 and vlliq 950. The movement in doccxmvcod leads to
// the others of the same company, title and posting time, of which the 'D' ones with status 'B'
// are summed. With no such movement the sum is 0 and not null, so the amounts stay numbers.
TTrechoSQL SQLTitulosAntecipados(const TFiltrosAntecipacao& f)
{
    // The fees as posted: the debits of the anticipation's run (the movements of the title posted with its last
    // one, doccxmvcod), the operation fee of the card rate written, the anticipation fee the rest.
    return TTrechoSQL(QStringLiteral("select a.*, a.debitos - a.vltaxacartao as vltaxa, a.docv - a.debitos as vlliq "
                                     "from (select ") +
                      QString::fromLatin1(kColunasTitulo) +
                      QStringLiteral("doctaxaantecip, coalesce(doctaxacartao, 0) as doctaxacartao, "
                                     "round(docv * coalesce(doctaxacartao, 0) / 100, 2) as vltaxacartao, "
                                     "coalesce((select sum(x.cxmvv) from cxmv u join cxmv x on "
                                     "x.cxmvempparcod = u.cxmvempparcod and x.cxmvdoccod = u.cxmvdoccod and "
                                     "x.cxmvdlanc = u.cxmvdlanc and x.cxmvtipo = 'D' and x.cxmvsta = 'B' "
                                     "where u.cxmvempparcod = docempparcod and u.cxmvcod = doccxmvcod), 0) as debitos, "
                                     "cast(docantecipdt as date) as docantecipdt, "
                                     "cast(docdvenc as date) - cast(docantecipdt as date) as numdiasantecip") +
                      QString::fromLatin1(kOrigem) +
                      QStringLiteral("where doctipo in ('CRC','CRO') and docdbai is null and docsta in ('AN')")) +
           Condicoes(f) + QStringLiteral(") a order by a.docdvenc, a.docnum, a.doccod");
}

TFormAntTit::TFormAntTit(QWidget* parent) : TFormBase(parent), DsAnt(&QueryAnt, false), DsAntd(&QueryAntd, false)
{
    QueryAnt.Name = QStringLiteral("QueryAnt");
    QueryAntd.Name = QStringLiteral("QueryAntd");
    // Marks, rates and dates live in the list only: the anticipation is the title service's.
    for (TQuery* q : {&QueryAnt, &QueryAntd}) {
        q->SetCachedUpdates(true);
        // Abort() refuses a new row, so the grids can hold only titles that the query brought.
        q->BeforeInsert = [](TDataSet&) { Abort(); };
    }
    QueryAnt.AfterOpen = [this](TDataSet& d) {
        formatar(d);
        d[u"docantecipdt"].SetEditMask(QStringLiteral("!99/99/0000;1;_"));
        // The handlers are attached after each opening, when the fields exist. "check" is left
        // out, so marking a title does not recompute its fees.
        for (const char* nome : {"docantecipdt", "doctaxaantecip", "doctaxacartao"})
            d[QString::fromLatin1(nome)].OnChange = [this](TField&) { recalcularLinha(); };
    };
    QueryAntd.AfterOpen = [](TDataSet& d) { formatar(d); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormAntTit(), {{"ant", &DsAnt}, {"antd", &DsAntd}});
    ligarFiltro(Antecipar, QString(), DsAnt);
    ligarFiltro(Antecipados, QStringLiteral("Ant"), DsAntd);
    for (int i = 0; i < 3; ++i) {
        TDBGrid* g = Antecipar.Grades[i];
        DefinirColunasEditaveis(*g, kEditaveis, Qt::white);
        m_marcas[i] = new TGridCustomizado(g);
        // The first column of each grid is taken as the mark column, and Selecionar() resets its
        // heading by the same position, so it must stay first in the screen's declaration.
        m_marcas[i]->DefinirColunaMarcacao(g->Columns(0));
        m_marcas[i]->TituloBusca = QStringLiteral("Busca de Documentos");
        m_marcas[i]->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
        m_marcas[i]->AoTotalizar = [this](const TCatalogoCampo&) { mostrarTotais(); };
        Antecipados.Grades[i]->SetReadOnly(true);
        Antecipados.Grades[i]->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // mostrarTotais() reads the doccod total as the number of marked rows, hence its different
    // total type; the other three are sums of money.
    for (TGridCustomizado* m : m_marcas)
        for (const auto& [campo, tipo] : {std::pair{"doccod", 1}, {"docv", 0}, {"vltaxa", 0}, {"vlliq", 0}})
            m->AdicionarTotal(QString::fromLatin1(campo), quint8(tipo));
    TEventosControle::De(EditTaxaAntecip)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditTaxaAntecip->text(), false, false);
    };
    if (auto* b = RGTipoCalculo->findChild<QRadioButton*>(QStringLiteral("RGTipoCalculo_0")))
        b->setChecked(true);
    // Stays off until Selecionar() has found at least one title.
    btnAntecipar->setEnabled(false);
}

void TFormAntTit::ligarFiltro(TFiltroAntTit& f, const QString& s, TDataSource&)
{
    // The two tabs use the same control names, the second with a suffix: "CBData" on the first is
    // "CBDataAnt" on the second. A control added to one tab's filter needs its twin under that
    // name.
    const auto achar = [&](const char* nome) { return QString::fromLatin1(nome) + s; };
    f.CBData = Componentes.Controle<QComboBox>(achar("CBData"));
    f.DTP1 = Componentes.Controle<QDateEdit>(achar("DTP1"));
    f.DTP2 = Componentes.Controle<QDateEdit>(achar("DTP2"));
    f.CBQData = Componentes.Controle<QCheckBox>(achar("CBQData"));
    f.EditDoc = Componentes.Controle<QLineEdit>(achar("EditDoc"));
    f.EditNF = Componentes.Controle<QLineEdit>(achar("EditNF"));
    f.EditCli = Componentes.Controle<QLineEdit>(achar("EditCli"));
    f.EditNN = Componentes.Controle<QLineEdit>(achar("EditNN"));
    f.EditGrupo = Componentes.Controle<QLineEdit>(achar("EditGrupo"));
    f.EditTC = Componentes.Controle<QLineEdit>(achar("EditTC"));
    f.EditTCDes = Componentes.Controle<QLineEdit>(achar("EditTCDes"));
    f.RGTipoTitulo = Componentes.Controle<QGroupBox>(achar("RGTipoTitulo"));
    f.Abas = Componentes.Controle<QTabWidget>(achar("PageControlTipo"));
    const char* const grades[] = {"DBGridCheque", "DBGridBoleto", "DBGridCartao"};
    const char* const status[] = {"StatusBarCheque", "StatusBarBoleto", "StatusBarCartao"};
    for (int i = 0; i < 3; ++i) {
        f.Grades[i] = Componentes.Controle<TDBGrid>(achar(grades[i]));
        f.Status[i] = Componentes.Controle<QLabel>(achar(status[i]));
    }
    TEventosControle::De(f.EditNF)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(f.EditDoc)->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    // A click on a kind shows its grid and selects.
    const bool antecipados = &f == &Antecipados;
    const QString opcoes = f.RGTipoTitulo->objectName() + u'_';
    for (int i = 0; i < 3; ++i)
        if (auto* b = f.RGTipoTitulo->findChild<QRadioButton*>(opcoes + QString::number(i)))
            connect(b, &QRadioButton::toggled, this, [this, antecipados](bool marcado) {
                // toggled also fires for the button being released, which is ignored so that one
                // click runs one query. Before the first show nothing runs, which lets the
                // constructor check option 0 without touching the database.
                if (!marcado || !m_mostrada)
                    return;
                if (antecipados)
                    SelecionarAntecipados();
                else
                    Selecionar();
            });
    if (auto* b = f.RGTipoTitulo->findChild<QRadioButton*>(opcoes + u'0'))
        b->setChecked(true);
    f.CBData->setCurrentIndex(antecipados ? 2 : 1);
}

TTipoTituloAntecipacao TFormAntTit::Tipo(const TFiltroAntTit& f) const
{
    // The kind's number also indexes the grids, the status lines, the inner tabs and the report
    // names, so all of them keep the order cheque, boleto, card. The clamp keeps it inside those
    // arrays: with no option checked, -1 becomes 0.
    return TTipoTituloAntecipacao(qBound(0, f.RGTipoTitulo->property("ItemIndex").toInt(), 2));
}

TFiltrosAntecipacao TFormAntTit::Filtros(const TFiltroAntTit& f) const
{
    TFiltrosAntecipacao r;
    r.Empresa = Sessao().Empresa;
    r.Tipo = Tipo(f);
    r.QualquerData = f.CBQData->isChecked();
    r.TipoData = f.CBData->currentIndex();
    r.Inicio = f.DTP1->date();
    r.Fim = f.DTP2->date();
    r.NotaFiscal = f.EditNF->text().trimmed();
    r.Documento = f.EditDoc->text().trimmed();
    r.NossoNumero = f.EditNN->text().trimmed();
    r.Cliente = CodigoDigitado(f.EditCli);
    r.Grupo = CodigoDigitado(f.EditGrupo);
    // A collection type counts once its code is known (its description filled).
    r.Cobranca = f.EditTCDes->text().trimmed().isEmpty() ? 0 : CodigoDigitado(f.EditTC);
    // Rate, date and kind of calculation belong to the first tab only; for the second they keep
    // their defaults, as its list reads the values stored with the title.
    if (&f == &Antecipar) {
        // A rate that is no number is 0.
        r.Taxa = TDecimal::DeTexto(QString::number(ConverterTextoNumero(EditTaxaAntecip->text()), 'f', 4))
                     .value_or(TDecimal());
        r.DataAntecipacao = DtAntecipacao->date();
        // Compound unless option 1 is checked. recalcularLinha() and btnAnteciparClick() apply the
        // same test, and the three must agree for the listed fees to be the ones anticipated.
        r.Compostos = RGTipoCalculo->property("ItemIndex").toInt() != 1;
    }
    return r;
}

TDBGrid* TFormAntTit::GradeAtual() const { return Antecipar.Grades[int(Tipo(Antecipar))]; }

void TFormAntTit::FormShow()
{
    TFormBase::FormShow();
    // A later show keeps the dates and the list as the user left them.
    if (m_mostrada)
        return;
    PrepararTela(this);
    // Today comes from the server, so a workstation's wrong clock does not shift the periods or
    // the anticipation date.
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {Antecipar.DTP1, Antecipar.DTP2, Antecipados.DTP1, Antecipados.DTP2, DtAntecipacao})
        d->setDate(hoje);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
    // Set once the dates are in place and before the first list: from here on a click on a kind
    // runs its query.
    m_mostrada = true;
    Selecionar();
}

void TFormAntTit::mostrarTipo(TFiltroAntTit& f)
{
    const int tipo = int(Tipo(f));
    // Only the tab of the chosen kind stays visible. It is made current afterwards, because hiding
    // tabs may move the selection.
    for (int i = 0; i < 3; ++i)
        f.Abas->setTabVisible(i, i == tipo);
    f.Abas->setCurrentIndex(tipo);
}

// Each grid's line: the marked rows' count and value, and the rows listed.
void TFormAntTit::mostrarTotais()
{
    // The three grids' lines share this row count, which comes from the one query; while that is
    // closed, counts and values are 0.
    const int linhas = QueryAnt.Active() ? QueryAnt.RecordCount() : 0;
    for (int i = 0; i < 3; ++i) {
        const TCatalogoCampo totais = m_marcas[i]->Catalogo();
        const int marcados = QueryAnt.Active() ? int(totais.ObterTotal(QStringLiteral("doccod"))) : 0;
        const double valor = QueryAnt.Active() ? totais.ObterTotal(QStringLiteral("docv")) : 0;
        Antecipar.Status[i]->setText(
            QStringLiteral("Nº títulos selecionados: %1     Total títulos selecionados: %2     Nº de Títulos: %3")
                .arg(marcados)
                .arg(Dinheiro(valor))
                .arg(linhas));
    }
}

void TFormAntTit::Selecionar()
{
    mostrarTipo(Antecipar);
    const TTrechoSQL s = SQLTitulosAntecipar(Filtros(Antecipar));
    // The new rows come with an empty "check" and with the rate and date of the filter, so marks
    // and values typed on single rows are lost here.
    ReabrirDataSet(QueryAnt, s);
    for (int i = 0; i < 3; ++i) {
        Antecipar.Grades[i]->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    }
    mostrarTotais();
    btnAntecipar->setEnabled(!QueryAnt.IsEmpty());
}

void TFormAntTit::SelecionarAntecipados()
{
    mostrarTipo(Antecipados);
    const TTrechoSQL s = SQLTitulosAntecipados(Filtros(Antecipados));
    ReabrirDataSet(QueryAntd, s);
    for (QLabel* l : Antecipados.Status)
        l->setText(QStringLiteral("Nº de Títulos: %1").arg(QueryAntd.RecordCount()));
}

// A row's rate, date or card rate typed: its own amounts again, by the expressions the list and the anticipation use.
void TFormAntTit::recalcularLinha()
{
    // The flag stops a change made below from entering again. With the date cleared there is
    // nothing to compute, and the row keeps its former amounts until a date is typed.
    if (m_recalculando || !QueryAnt.Active() || QueryAnt[u"docantecipdt"].IsNull())
        return;
    m_recalculando = true;
    try {
        const bool cartao = Tipo(Antecipar) == TTipoTituloAntecipacao::Cartao;
        // Only the current row is computed, with its own rate and date and not the filter's. On a
        // kind other than card a rate of 0 is passed whatever the column holds, in line with the
        // list's query.
        const TTaxasAntecipacao t = CalcularTaxasAntecipacao(
            TControleTransacao::ObterDatabase(), QueryAnt[u"docv"].AsDecimal(), QueryAnt[u"docdvenc"].AsDate(),
            QueryAnt[u"doctaxaantecip"].AsDecimal(), QueryAnt[u"docantecipdt"].AsDate(),
            RGTipoCalculo->property("ItemIndex").toInt() != 1,
            cartao ? QueryAnt[u"doctaxacartao"].AsDecimal() : TDecimal());
        QueryAnt[u"numdias"].SetAsInteger(t.Dias);
        QueryAnt[u"vltaxa"].SetAsDecimal(t.Taxa);
        QueryAnt[u"vltaxacartao"].SetAsDecimal(t.TaxaCartao);
        QueryAnt[u"vlliq"].SetAsDecimal(t.Liquido);
    } catch (...) {
        // Without this reset a failed calculation would leave the flag set, and no row would be
        // recalculated until the screen was opened anew.
        m_recalculando = false;
        throw;
    }
    m_recalculando = false;
}

void TFormAntTit::AtribuirMesmoValor()
{
    // Works on the grid of the chosen kind and with its "check" column; any notice goes to the
    // second panel of the status bar.
    AtribuirValorMarcados(*GradeAtual(), QStringLiteral("check"),
                          [this](const QString& aviso) { StatusBar1->DefinirTextoPainel(1, aviso); });
}

void TFormAntTit::btnAnteciparClick()
{
    TAntecipacao a;
    a.Tipo = Tipo(Antecipar);
    a.Compostos = RGTipoCalculo->property("ItemIndex").toInt() != 1;
    a.Caixa = CodigoDigitado(EditCxCod);
    a.Usuario = Sessao().Usuario;
    try {
        // Checked before the rows are read or the user is asked, so a refusal costs nothing and
        // can send the focus to the cash account.
        ValidarAntecipacao(TControleTransacao::ObterDatabase(), a);
    } catch (const TRecusaAntecipacao& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), e.Advertencia ? tmAdvertencia : tmInformacao);
        if (e.Caixa)
            EditCxCod->setFocus();
        return;
    }
    // A rate, date or mark still being edited is posted first, so the visit below reads it.
    if (QueryAnt.IsEditing())
        QueryAnt.Post();
    QList<TTituloAntecipacao> titulos;
    // Goes through the whole list, not just the visible rows, and takes those marked "X". Each
    // title carries its own rates and date, and a cleared date goes on as an invalid QDate.
    QueryAnt.VisitarRegistros([&](bool) {
        if (QueryAnt[u"check"].AsString() == QLatin1String("X"))
            titulos.append({QueryAnt[u"docempparcod"].AsInteger(), QueryAnt[u"doccod"].AsInteger(),
                            QueryAnt[u"doctaxaantecip"].AsDecimal(),
                            QueryAnt[u"docantecipdt"].IsNull() ? QDate() : QueryAnt[u"docantecipdt"].AsDate(),
                            QueryAnt[u"doctaxacartao"].AsDecimal()});
    });
    if (titulos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um Título."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja antecipar os títulos selecionados?"), tmConfirmacao) != mrYes)
        return;
    // From here each way out has to call EnableControls(), or the grids would stop following the
    // query. The button is off meanwhile, so a second click cannot send the same titles again.
    QueryAnt.DisableControls();
    btnAntecipar->setEnabled(false);
    try {
        AnteciparTitulos(TControleTransacao::ObterDatabase(), a, titulos);
    } catch (const TRecusaAntecipacao& e) {
        QueryAnt.EnableControls();
        btnAntecipar->setEnabled(true);
        MostrarMensagem(QString::fromUtf8(e.what()), e.Advertencia ? tmAdvertencia : tmInformacao);
        if (e.Caixa)
            EditCxCod->setFocus();
        return;
    } catch (const std::exception& e) {
        // Nothing was written (a title changed by another workstation, the server's refusal): the list stays as it
        // was, marks included.
        QueryAnt.EnableControls();
        btnAntecipar->setEnabled(true);
        TratarExcecaoAplicacao(this, e);
        return;
    }
    QueryAnt.EnableControls();
    // Reads the list afresh and, through its row count, decides whether the button comes back on.
    Selecionar();
}

void TFormAntTit::imprimir(const TFiltroAntTit& f, bool antecipados)
{
    const char* const tipos[] = {"cheque", "boleto", "cartao"};
    const TFiltrosAntecipacao filtros = Filtros(f);
    const QString prefixo = antecipados ? QStringLiteral("tv_ant_tit_antecipado_") : QStringLiteral("tv_ant_tit_antecipar_");
    // One report for each tab and kind: cards on the first tab give "tv_ant_tit_antecipar_cartao".
    TRelatorioVisualizador r(prefixo + QLatin1String(tipos[int(filtros.Tipo)]));
    r.AdicionarParametro(QStringLiteral("P_DTQD"), filtros.QualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    // The report counts the date columns from 1 where the combo counts from 0, so the due date,
    // index 1, is sent as 2.
    r.AdicionarParametroInteiro(QStringLiteral("P_TPDT"), filtros.TipoData + 1);
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, filtros.Inicio.startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, filtros.Fim.startOfDay());
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), filtros.Empresa);
    r.AdicionarParametroInteiro(QStringLiteral("P_TIPOTIT"), int(filtros.Tipo));
    r.AdicionarParametro(QStringLiteral("P_NF"), filtros.NotaFiscal);
    r.AdicionarParametro(QStringLiteral("P_DOCNUM"), filtros.Documento);
    r.AdicionarParametro(QStringLiteral("P_NNUM"), filtros.NossoNumero);
    // Customer, group and collection type are sent as the trimmed text of the inputs, so an empty
    // filter reaches the report as empty text and not as 0.
    r.AdicionarParametro(QStringLiteral("P_CLI"), f.EditCli->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_GRUPOCLI"), f.EditGrupo->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_TCCOD"), f.EditTC->text().trimmed());
    r.Executar(0);
}

void TFormAntTit::Imprimir() { imprimir(Antecipar, false); }

void TFormAntTit::ImprimirAntecipados() { imprimir(Antecipados, true); }

void TFormAntTit::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // F9 acts only on the first tab and while the grid itself has the focus, so in a filter input
    // it goes on to the handling below. Setting Key to 0 marks it as used.
    if (Key == Qt::Key_F9 && PageControl1->currentIndex() == 0 && GradeAtual()->hasFocus()) {
        Key = 0;
        AtribuirMesmoValor();
        return;
    }
    // Next come the keys that leave the list; only what SairListaTitulos() does not take reaches
    // the base form.
    if (SairListaTitulos(this, Key, QueryAnt))
        return;
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
