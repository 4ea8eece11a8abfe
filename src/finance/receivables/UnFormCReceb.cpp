/*
 * Lists the receivable titles of the logged-in company that meet the filters on screen, and hands
 * the marked ones to the settlement screen. Selecionar copies the controls into a TFiltrosCReceb,
 * SQLTitulosReceber turns that into a query with bound values, a TThreadSelecionar runs it on its
 * own connection, and receber puts the rows into QueryCR in the form's thread. One worker runs at
 * a time: a request made meanwhile only sets m_pendente, and receber then drops the result and
 * selects again. m_mostrada keeps the date and status handlers quiet while the code itself sets
 * those controls.
 */
#include "UnFormCReceb.h"

#include "UnFormBaixaCReceb.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/FormL.h"
#include "framework/search/FrameEditBusca.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FramePainelMeses.h"
#include "framework/widgets/FrameValorMinMax.h"
#include "framework/widgets/PainelResizer.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace tavoren {

namespace {

// Conditions in the order of the status box, whose index picks one; reordering either side alone
// would select the wrong titles. Entries 1 and 2 split the 'LA' titles by due date, and one due
// today falls in entry 2. The empty last entry adds no condition.
const char* const kSituacoes[] = {
    " and docsta in ('LA')",
    " and docsta in ('LA') and cast(docdvenc as date) < cast(now() as date)",
    " and docsta in ('LA') and cast(docdvenc as date) >= cast(now() as date)",
    " and docsta in ('AN')",
    " and docsta in ('BA')",
    "",
};
// Positions in kSituacoes, compared with the status box by habilitar; they must move with the
// table.
const int kAntecipados = 3, kRecebidos = 4;

// "Ordenar por", in the box's order.
const char* const kOrdens[] = {"docdvenc", "docdemi", "docdlan", "pardes", "docv",
                               "doc_notafiscal", "docnum", "docrcaparcod", "rotacod", "muncod"};

// The search text's columns and how each is written as text (numbers to the cent, dates as typed).
struct TColunaListagemCR {
    const char* Coluna;
    enum { Texto, Numero, Data } Tipo;
};
// Each entry becomes one "or" term of the text search. The names go into the SQL as they stand, so
// they have to be constants that the query's tables can resolve.
const TColunaListagemCR kBusca[] = {{"docempparcod", TColunaListagemCR::Texto}, {"doccod", TColunaListagemCR::Texto},
                               {"docnum", TColunaListagemCR::Texto},      {"tctdoc", TColunaListagemCR::Texto},
                               {"doctccod", TColunaListagemCR::Texto},    {"docdvenc", TColunaListagemCR::Data},
                               {"docv", TColunaListagemCR::Numero},       {"docsta", TColunaListagemCR::Texto},
                               {"pardes", TColunaListagemCR::Texto},      {"docdpag", TColunaListagemCR::Data}};

// A range typed in a frame: none unless its first value (or, for "Entre:", its second) is filled in.
std::optional<TFaixaValor> Faixa(const TFrameValorMinMax* f, bool inteiros)
{
    if (!f->Preenchido())
        return std::nullopt;
    // With inteiros the fraction is cut off, not rounded: 5,9 becomes 5.0000. The value is written
    // with four decimals before it becomes a decimal, and text that gives no decimal counts as
    // zero.
    const auto ler = [inteiros](const QString& t) {
        const double v = ConverterTextoNumero(t);
        return TDecimal::DeTexto(QString::number(inteiros ? double(qint64(v)) : v, 'f', 4)).value_or(TDecimal());
    };
    return TFaixaValor{f->cbFlag->currentIndex(), ler(f->EditVlIni->text()), ler(f->EditVlFim->text())};
}

// Modo is the position of the frame's box: 1 is "up to", 2 is "between" with both ends included,
// and everything else is "from". Limits are bound as text and cast to numeric, so they don't pass
// through floating point here. With Modo 2 and limits 10 and 20, a title of exactly 20 is still
// found. The expression is pasted into the SQL and must come from code, not from typed text.
TTrechoSQL CondicaoFaixa(const QString& expressao, const TFaixaValor& f)
{
    if (f.Modo == 1)
        return TTrechoSQL(QStringLiteral(" and ") + expressao + QStringLiteral(" <= cast(:0 as numeric)"),
                          {f.Inicio.Texto()});
    if (f.Modo == 2)
        return TTrechoSQL(QStringLiteral(" and ") + expressao +
                              QStringLiteral(" between cast(:0 as numeric) and cast(:1 as numeric)"),
                          {f.Inicio.Texto(), f.Fim.Texto()});
    return TTrechoSQL(QStringLiteral(" and ") + expressao + QStringLiteral(" >= cast(:0 as numeric)"),
                      {f.Inicio.Texto()});
}

// Empty or non-numeric text gives 0, which SQLTitulosReceber takes as "no filter".
int Codigo(const QLineEdit* e) { return e->text().trimmed().toInt(); }

} // namespace

// Each fragment counts its placeholders from :0 and carries its own values, so a condition must be
// appended together with its values. Typed text is bound as a value; only column names,
// expressions and keywords fixed in this code are pasted in.
TTrechoSQL SQLTitulosReceber(const TFiltrosCReceb& f)
{
    // The left joins keep titles whose partner, town, customer, route or supplier is absent; the
    // plain join on tc leaves out titles without a collection type there. chk comes back empty for
    // every row and is the field that later holds the mark.
    TTrechoSQL s(QStringLiteral(
                     "select cast('' as varchar(1)) as chk, docempparcod, doccod, doctipo, docsta, docnum, tctdoc, "
                     "doctccod, docdvenc, docv, pardes, docdpag "
                     "from doc "
                     "left join par on docdevparcod = parcod "
                     "join tc on doctccod = tccod "
                     "left join mun on muncod = parmuncod "
                     "left join cli on cliparcod = docdevparcod "
                     "left join loc on cliloccod = loccod "
                     "left join rota on locrotacod = rotacod "
                     "left join forn on forparcod = docdevparcod "
                     "where doctipo in ('CRC','CRO','CRV') and docempparcod = :0"),
                 {f.Empresa});
    // The cast drops a time of day, so titles from any hour of the last day are included.
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and cast(%1 as date) between :0 and :1")
                            .arg(f.PorLancamento ? QStringLiteral("docdlan") : QStringLiteral("docdvenc")),
                        {f.Inicio, f.Fim});
    // A box with nothing chosen gives -1, which is brought to entry 0 instead of reading outside
    // the table.
    s += QString::fromLatin1(kSituacoes[qBound(0, f.Situacao, 5)]);
    const auto contendo = [&s](const QString& texto, const char* expressao) {
        if (!texto.isEmpty())
            s += TTrechoSQL(QStringLiteral(" and %1 like :0").arg(QLatin1String(expressao)), {PadraoContendo(texto)});
    };
    contendo(f.NotaFiscal, "cast(doc_notafiscal as varchar(254))");
    contendo(f.Documento, "docnum");
    contendo(f.NossoNumero, "docnn");
    // Both sides are put in upper case, so this match ignores case, as do the two remark filters
    // below; the three filters above compare the text as typed.
    contendo(f.ArquivoRemessa.toUpper(), "upper(doc_arq_remessa)");
    // A title without a value counts as 0, so a range "up to 100" finds it too.
    if (f.Valor)
        s += CondicaoFaixa(QStringLiteral("cast(case when docv is null then 0 else docv end as numeric(14,4))"), *f.Valor);
    // Titles not yet due count as 0 days instead of a negative number: one due ten days ago gives
    // 10, one due next week gives 0.
    if (f.DiasAtraso)
        s += CondicaoFaixa(QStringLiteral("case when cast(now() as date) - docdvenc > 0 then cast(now() as date) - "
                                          "docdvenc else 0 end"),
                           *f.DiasAtraso);
    contendo(f.Observacao.toUpper(), "upper(docobs)");
    contendo(f.ObservacaoBoleto.toUpper(), "upper(docobsbol)");
    const auto codigo = [&s](int valor, const char* coluna) {
        if (valor > 0)
            s += TTrechoSQL(QStringLiteral(" and %1 = :0").arg(QLatin1String(coluna)), {valor});
    };
    codigo(f.Cobranca, "doctccod");
    codigo(f.Conta, "doc_conta_id");
    codigo(f.Parceiro, "docdevparcod");
    codigo(f.Carteira, "doc_cart_codigo");
    codigo(f.Vendedor, "docrcaparcod");
    codigo(f.Rota, "rotacod");
    codigo(f.Municipio, "muncod");
    codigo(f.Grupo, "cli_cg_codigo");
    codigo(f.Localidade, "cliloccod");
    // This relies on the left joins above: a partner with no row in forn or cli has a null code
    // there, and null > 0 is not true. Other positions of the box leave all partners in.
    if (f.TipoParceiro == 1)
        s += QStringLiteral(" and forparcod > 0");
    else if (f.TipoParceiro == 2)
        s += QStringLiteral(" and cliparcod > 0");
    if (!f.TipoDocumento.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and tctdoc = :0"), {f.TipoDocumento});
    if (!f.Busca.isEmpty()) {
        // The false first term lets each column be added with a leading "or"; the bracket closed
        // after the loop keeps those terms from loosening the other filters.
        TTrechoSQL busca(QStringLiteral(" and (1 <> 1"));
        // The percent sign is added after the escaping, so it stays a wildcard. It stands only at
        // the end, so the columns must begin with the text: "05/03" finds dates of 5 March in any
        // year.
        const QString padrao = EscaparLike(f.Busca) + QLatin1Char('%');
        for (const TColunaListagemCR& c : kBusca) {
            const QString coluna = QLatin1String(c.Coluna);
            const QString texto =
                c.Tipo == TColunaListagemCR::Numero ? QStringLiteral("to_char(round(%1, 2), 'FM999G999G999G999D99')").arg(coluna)
                : c.Tipo == TColunaListagemCR::Data ? QStringLiteral("to_char(%1, 'dd/mm/yyyy')").arg(coluna)
                                               : QStringLiteral("cast(%1 as varchar(254))").arg(coluna);
            busca += TTrechoSQL(QStringLiteral(" or ") + texto + QStringLiteral(" like :0"), {padrao});
        }
        s += busca + QStringLiteral(")");
    }
    // The title code as second key gives rows with equal first keys a fixed order between
    // selections.
    s += QStringLiteral(" order by %1 %2, doccod")
             .arg(QLatin1String(kOrdens[qBound(0, f.Ordem, int(std::size(kOrdens)) - 1)]),
                  f.Crescente ? QStringLiteral("asc") : QStringLiteral("desc"));
    return s;
}

// ---- the worker ---------------------------------------------------------------------------------------------------

TThreadSelecionar::TThreadSelecionar(pg::ConnectionParams Conexao, TTrechoSQL Consulta, int Geracao)
    : m_conexao(std::move(Conexao)), m_consulta(std::move(Consulta)), m_geracao(Geracao)
{
}

// Runs in the worker's thread, so it opens its own connection instead of sharing the form's, and
// works only on what the constructor was given. Rows, count, total and error stay in members that
// the form reads after finished. Exceptions are kept as text, because one leaving run() would end
// the program.
void TThreadSelecionar::run()
{
    try {
        TDatabase banco;
        banco.LimiteTransacaoOciosa = 0;
        banco.Open(m_conexao);
        const std::vector<QVariant> valores(m_consulta.Valores.begin(), m_consulta.Valores.end());
        m_linhas = banco.ExecTranslated(TraduzirSQL(m_consulta.Texto)->texto, valores.data(), int(valores.size()));
        m_quantidade = m_linhas.rows();
        const int coluna = m_linhas.columnIndex("docv");
        // Summed here as exact decimals so the form needn't walk the rows again; null values are
        // skipped.
        for (int i = 0; i < m_quantidade; ++i)
            if (!m_linhas.isNull(i, coluna))
                m_total = m_total + TDecimal::DeTexto(m_linhas.text(i, coluna)).value_or(TDecimal());
        banco.Close();
    } catch (const std::exception& e) {
        m_erro = QString::fromUtf8(e.what());
    }
}

// ---- the screen -----------------------------------------------------------------------------------------------------

TFormCReceb::TFormCReceb(QWidget* parent) : TFormBase(parent), DsCR(&QueryCR, false)
{
    QueryCR.Name = QStringLiteral("QueryCR");
    // Marks only: the listing is never written back.
    QueryCR.SetCachedUpdates(true);
    // Refuses each new row before it exists, since the listing only shows titles already recorded.
    QueryCR.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryCR.DeclararDinheiro({"docv"});
    // Has to come before the rest: the lookups by name and the handlers below use controls that
    // exist only once this has run.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCReceb(), {{"cr", &DsCR}});
    DBGridDocAb = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDocAb"));
    DBGridDocAb->SetReadOnly(true);
    DBGridDocAb->setSelectionBehavior(QAbstractItemView::SelectRows);
    FrVlNotaFiscal = Componentes.Controle<TFrameValorMinMax>(QStringLiteral("FrVlNotaFiscal"));
    frDiasAtraso = Componentes.Controle<TFrameValorMinMax>(QStringLiteral("frDiasAtraso"));
    FrameEditBusca1 = Componentes.Controle<TFrameEditBusca>(QStringLiteral("FrameEditBusca1"));
    FramePainelMeses1 = Componentes.Controle<TFramePainelMeses>(QStringLiteral("FramePainelMeses1"));
    m_marcas = new TGridCustomizado(DBGridDocAb);
    // The first grid column has to remain the marking one; btnBaixarClick looks for the marks as
    // "X" in chk.
    m_marcas->DefinirColunaMarcacao(DBGridDocAb->Columns(0));
    m_busca = new TPainelResizer(Componentes.Controle<QGroupBox>(QStringLiteral("GroupBoxBusca")), 12, 260);
    if (auto* conta = EditConta->findChild<TCriadorLookup*>())
        conta->ValoresTela = [] { return QVariantList{QStringLiteral("RECEBER")}; };
    TEventosControle::De(EditNF)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    for (QLineEdit* e : {EditObs, EditObsBoleto})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    // Enter in the search text selects; it is not a move to the next control there.
    FrameEditBusca1->EditBusca->setProperty("EnterComoTab", false);
    TEventosControle::De(FrameEditBusca1->EditBusca)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            // Clearing the character uses up the Enter. While a selection runs the button is off,
            // so Enter is ignored and doesn't queue another one.
            k = QChar();
            if (btnSelecionar->isEnabled())
                Selecionar();
        }
    };
    for (QDateEdit* d : {DTP1Ab, DTP2Ab})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (m_mostrada)
                Selecionar();
        });
    connect(cbStatus, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrada)
            Selecionar();
    });
    FramePainelMeses1->AoMudarPeriodo = [this](const QDate& inicio, const QDate& fim) {
        const bool mostrada = m_mostrada;
        // Otherwise each changed date would ask for its own selection, the first with the new
        // start and the old end.
        m_mostrada = false; // one selection for both dates
        DTP1Ab->setDate(inicio);
        DTP2Ab->setDate(fim);
        // Puts back the earlier value instead of true, so a period set before the screen is shown
        // doesn't switch the handlers on too soon.
        m_mostrada = mostrada;
        Selecionar();
    };
    resumo(-1, {});
    habilitar(false);
    // habilitar turns this off while no listing is open, but a new title can be entered without
    // selecting first.
    btnNovo->setEnabled(true);
}

// Only the link to this form is cut. The worker's own link from finished to deleteLater stays, so
// it still frees itself.
TFormCReceb::~TFormCReceb()
{
    // A selection still running ends by itself; its result no longer has a screen to go to.
    if (m_trabalho)
        disconnect(m_trabalho, nullptr, this, nullptr);
}

void TFormCReceb::FormShow()
{
    TFormBase::FormShow();
    // Showing the screen again keeps the filters and the listing as the user left them.
    if (m_mostrada)
        return;
    PrepararTela(this);
    const QDate hoje = ObterDataHoraServidor().date();
    FramePainelMeses1->DefinirMes(hoje);
    DTP1Ab->setDate(FramePainelMeses1->DataInicial());
    DTP2Ab->setDate(FramePainelMeses1->DataFinal());
    // Set last, so filling in the dates above doesn't set off their handlers.
    m_mostrada = true;
}

// Takes a full copy of the filters in the form's thread, so the worker never touches a control.
TFiltrosCReceb TFormCReceb::Filtros() const
{
    TFiltrosCReceb f;
    f.Empresa = Sessao().Empresa;
    f.QualquerData = CBQData->isChecked();
    f.PorLancamento = CBData->currentIndex() == 1;
    f.Inicio = DTP1Ab->date();
    f.Fim = DTP2Ab->date();
    f.Situacao = cbStatus->currentIndex();
    f.NotaFiscal = EditNF->text().trimmed();
    f.Documento = EditDoc->text().trimmed();
    f.NossoNumero = EditNN->text().trimmed();
    f.ArquivoRemessa = EditArqRemessa->text().trimmed();
    f.Observacao = EditObs->text().trimmed();
    f.ObservacaoBoleto = EditObsBoleto->text().trimmed();
    f.Valor = Faixa(FrVlNotaFiscal, false);
    f.DiasAtraso = Faixa(frDiasAtraso, true);
    f.Cobranca = Codigo(EditTC);
    f.Conta = Codigo(EditConta);
    f.Parceiro = Codigo(EditParCod);
    f.Carteira = Codigo(editCart);
    f.Vendedor = Codigo(EditRca);
    f.Rota = Codigo(EditRota);
    f.Municipio = Codigo(EditMun);
    f.Grupo = Codigo(EditGrupo);
    f.Localidade = Codigo(EditLoc);
    f.TipoParceiro = ComboBoxParceiro->currentIndex();
    if (ComboBoxTc->currentIndex() > 0)
        f.TipoDocumento = ComboBoxTc->currentText();
    f.Busca = FrameEditBusca1->ObterTextoBusca();
    f.Ordem = qMax(0, CBOrdem->currentIndex());
    f.Crescente = CheckCrescente->isChecked();
    return f;
}

// Must be called after QueryCR has been opened, since it asks whether a listing is there.
// Anticipated titles can be settled but not renegotiated; received ones allow neither. The
// function keys look at these same buttons, so this also decides what the keyboard may do.
void TFormCReceb::habilitar(bool selecionando)
{
    const bool aberta = QueryCR.Active();
    const int situacao = cbStatus->currentIndex();
    btnSelecionar->setEnabled(!selecionando);
    FrameEditBusca1->setEnabled(!selecionando);
    FramePainelMeses1->HabilitarPainel(!selecionando);
    btnNovo->setEnabled(!selecionando && aberta);
    btnRenegociar->setEnabled(!selecionando && aberta && situacao != kAntecipados && situacao != kRecebidos);
    btnBaixar->setEnabled(!selecionando && aberta && situacao != kRecebidos);
}

// A negative count means nothing has been selected yet and shows the blank summary; zero is a real
// result. The total becomes a double only to be formatted.
void TFormCReceb::resumo(int quantidade, TDecimal total)
{
    auto* painel = Componentes.Controle<QLabel>(QStringLiteral("PanelResumo"));
    if (quantidade < 0) {
        painel->setText(QStringLiteral("Qt.Títulos: 00              Total: 00,00"));
        return;
    }
    painel->setText(QStringLiteral("Qt.Títulos: ") + QString::number(quantidade) +
                    QStringLiteral("              Total: ") +
                    FormatFloat(QStringLiteral("#,##0.00"), total.Texto().toDouble()));
}

// However many filters change during a run, one further selection follows it, and since the
// controls are read when it starts it uses their latest state.
void TFormCReceb::Selecionar()
{
    if (m_trabalho) {
        m_pendente = true;
        return;
    }
    m_pendente = false;
    habilitar(true);
    auto* trabalho = new TThreadSelecionar(dbkuo().Params(), SQLTitulosReceber(Filtros()), ++m_geracao);
    m_trabalho = trabalho;
    // Both links are made before start(), so even a very quick query is noticed. The order counts
    // too: receber is queued ahead of deleteLater and so still finds the worker alive.
    connect(trabalho, &QThread::finished, this, [this, trabalho] { receber(trabalho); }, Qt::QueuedConnection);
    connect(trabalho, &QThread::finished, trabalho, &QObject::deleteLater);
    trabalho->start();
}

void TFormCReceb::receber(TThreadSelecionar* trabalho)
{
    // Cleared first, or the Selecionar call below would take the worker for busy and only mark
    // itself pending.
    m_trabalho = nullptr;
    // The filters changed meanwhile: this result is dropped and the selection runs again.
    if (m_pendente) {
        Selecionar();
        return;
    }
    if (!trabalho->Erro().isEmpty()) {
        // The buttons come back before the message is shown. QueryCR isn't touched on this path,
        // so the rows and summary of the previous selection remain.
        habilitar(false);
        TratarExcecaoAplicacao(this, std::runtime_error(trabalho->Erro().toStdString()));
        return;
    }
    try {
        // The rows are moved out of the worker, not fetched again; count and total were stored
        // apart from them and can still be read afterwards.
        QueryCR.AbrirComResultado(std::move(trabalho->Linhas()));
        resumo(trabalho->Quantidade(), trabalho->Total());
    } catch (const std::exception& e) {
        habilitar(false);
        TratarExcecaoAplicacao(this, e);
        return;
    }
    habilitar(false);
}

void TFormCReceb::AlternarBuscaAvancada()
{
    // The types are read the first time the advanced search is switched, not when the screen
    // opens, and once per screen.
    if (!m_tiposLidos) {
        m_tiposLidos = true;
        ComboBoxTc->clear();
        // Has to be the first entry, because Filtros takes position 0 as "no type chosen".
        ComboBoxTc->addItem(QStringLiteral("Todos"));
        TQuery tipos(QStringLiteral("select distinct(tctdoc) as tctdoc from tc order by tctdoc"));
        AbrirDataSet(tipos);
        for (tipos.First(); !tipos.Eof(); tipos.Next())
            if (!tipos[u"tctdoc"].IsNull())
                ComboBoxTc->addItem(tipos[u"tctdoc"].AsString().trimmed());
        ComboBoxTc->setCurrentIndex(0);
    }
    m_busca->Alternar();
}

void TFormCReceb::btnNovoClick()
{
    if (!btnNovo->isEnabled())
        return;
    AbrirTela(QStringLiteral("TFormCRecebCad"));
}

void TFormCReceb::btnBaixarClick()
{
    // The click can also come from F4, and a second settlement screen must not open over the
    // first.
    if (!btnBaixar->isEnabled() || TelaAberta(QStringLiteral("TFormBaixaCReceb")))
        return;
    QList<int> codigos;
    // Goes through the records, not the grid's selection: highlighted rows without an "X" are not
    // settled.
    QueryCR.VisitarRegistros([&](bool) {
        if (QueryCR[u"chk"].AsString() == QLatin1String("X"))
            codigos << QueryCR[u"doccod"].AsInteger();
    });
    if (codigos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um documentos."), tmAdvertencia);
        return;
    }
    QStringList texto;
    for (int c : codigos)
        texto << QString::number(c);
    auto* baixa = new TFormBaixaCReceb;
    // Codes 101 and 205 are passed as "101,205", the form CarregarDocumentos expects.
    baixa->CarregarDocumentos(texto.join(u','));
    baixa->ShowModal();
    // Read before the form is deleted. After a settlement the listing is selected again, which
    // also clears the marks, because the new rows arrive with chk empty.
    const bool sucesso = baixa->Sucesso();
    delete baixa;
    if (sucesso)
        Selecionar();
}

void TFormCReceb::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Each key acts only while its button is on: nothing while a selection runs.
    const auto botao = [&Key](QAbstractButton* b, const std::function<void()>& acao) {
        // The key is used up even when its button is off, so it doesn't go on to do something
        // else.
        Key = 0;
        if (b->isEnabled())
            acao();
    };
    switch (Key) {
    case Qt::Key_F1: botao(btnNovo, [this] { btnNovoClick(); }); return;
    case Qt::Key_F2: botao(btnSelecionar, [this] { Selecionar(); }); return;
    // F3 does nothing here and is kept from the base form's handling.
    case Qt::Key_F3: Key = 0; return;
    case Qt::Key_F4: botao(btnBaixar, [this] { btnBaixarClick(); }); return;
    default: break;
    }
    if (Key == Qt::Key_F && (Shift & Qt::ControlModifier)) {
        Key = 0;
        AlternarBuscaAvancada();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
