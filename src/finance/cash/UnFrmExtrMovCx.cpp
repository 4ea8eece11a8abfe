/*
 * Lists the cash movements of a period with their totals and summaries, prints and exports them,
 * and writes or undoes the reconciliation of the marked ones. Filtro reads the controls into one
 * TFiltroExtrato, from which Selecionar builds the SQL of the movements, the four summaries and,
 * for a single bank desk, the bank statement groups. Marks are kept in the cached rows of
 * QueryMov, so they last until the next listing. bbConciliarClick walks the marked rows through
 * Conciliar and lists again; imprimir lists again too, but puts the marks back.
 */
#include "UnFrmExtrMovCx.h"

#include "UnFormExtOFX.h"
#include "finance/services/UnConciliacaoCaixa.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QSet>
#include <QTabWidget>

namespace tavoren {

namespace {

// Brazilian format whatever the locale of the machine: 1234.5 becomes "1.234,50".
QString Moeda(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// The codes of a code edit: one typed, or the chosen ones ("VÁRIOS" and the codes in the description).
QList<int> Codigos(const QLineEdit* codigo, const QLineEdit* descricao)
{
    QList<int> r;
    const QString texto = codigo->text().trimmed();
    // With several codes chosen, the code edit holds this word and the description holds the
    // codes. A description of "3, 7,x" gives 3 and 7: blanks are trimmed, and pieces that are not
    // a positive number are dropped.
    if (texto == QStringLiteral("VÁRIOS")) {
        for (const QString& c : descricao->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const int n = c.trimmed().toInt(); n > 0)
                r << n;
    } else if (const int n = texto.toInt(); n > 0) {
        r << n;
    }
    // Empty when nothing, zero or a text that is not a number was typed. Callers test the size:
    // exactly one desk is what brings the balances and the bank statement.
    return r;
}

// A value typed as "1.000,00": digits, ',' and '-' kept, ',' the decimal separator.
std::optional<TDecimal> Valor(const QLineEdit* e)
{
    // The thousands point is dropped before the comma becomes a point, otherwise both would end up
    // as points: "1.234,56" becomes "1234,56" and then "1234.56".
    QString t;
    for (const QChar c : e->text())
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-'))
            t += c;
    // No value is different from zero: imprimir sends an empty parameter for the first and
    // "0.0000" for a typed 0.
    if (t.isEmpty())
        return std::nullopt;
    return TDecimal::DeTexto(t.replace(QLatin1Char(','), QLatin1Char('.')));
}

// The chosen item of a radio group, counted from 0 in the order of its Itens in the screen
// declaration; reordering them there changes what the comparisons in this form mean. The group
// must already be built.
int Opcao(const QObject* tela, const char* nome)
{
    return tela->findChild<QWidget*>(QString::fromLatin1(nome))->property("ItemIndex").toInt();
}

// Codes 3 and 7 become "3,7", and an empty list an empty text, which is how imprimir hands the
// choices to the report.
QString Lista(const QList<int>& codigos)
{
    QStringList t;
    for (int c : codigos)
        t << QString::number(c);
    return t.join(QLatin1Char(','));
}

} // namespace

// The order matters: the queries are set up first, then Construir creates the controls and fills
// the member pointers, and what follows uses those controls. The initial clicks come last, once
// the handlers are connected.
TFrmExtrMovCx::TFrmExtrMovCx(QWidget* parent)
    : TFormBase(parent), DsMov(&QueryMov, false), DsContas(&QueryContas, false), DsGrupos(&QueryGrupos, false),
      DsCC(&QueryCC, false), DsCaixas(&QueryCaixas, false), DsOFX(&QueryOFX, false),
      DsOFXLinhas(&QueryOFXLinhas, false)
{
    DefinirAjudaF1(this, 38);
    QueryMov.Name = QStringLiteral("QueryMov");
    QueryMov.SetCachedUpdates(true); // the marks live in memory
    // Abort cancels the insert, so the grid cannot append a row that is no movement.
    QueryMov.BeforeInsert = [](TDataSet&) { Abort(); };
    DeclararCamposExtrato(QueryMov);
    QueryMov.DeclararDinheiro({"credito", "debito", "acumulado", "cxmv_vl"});
    for (TQuery* q : {&QueryContas, &QueryGrupos, &QueryCC, &QueryCaixas})
        q->DeclararDinheiro({"credito", "debito", "diferenca"});
    QueryOFX.DeclararDinheiro({"valor", "conciliado", "restante"});
    // The statement lines follow the group under the cursor, as the detail of a master list.
    QueryOFX.AfterScroll = [this](TDataSet&) { abrirLinhasExtratoBancario(); };
    QueryOFXLinhas.DeclararDinheiro({"cxmvofxtrnamt"});
    // The names on the left are the sources the grids of the declaration refer to; a grid whose
    // source name is missing here would have no data to show.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmExtrMovCx(),
                          {{"mov", &DsMov}, {"contas", &DsContas}, {"grupos", &DsGrupos}, {"cc", &DsCC},
                           {"caixas", &DsCaixas}, {"ofx", &DsOFX}, {"ofxlinhas", &DsOFXLinhas}});
    // The description edits come from the Lookup entries of the declaration, which have no Em to
    // fill a member, so they are fetched by name.
    EditCxDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"));
    EditTCDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes"));
    EditEmpDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditEmpDes"));
    EditCCDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCCDes"));
    // Partner and account are left out: Filtro reads those two as a single number, while these
    // four go through Codigos and may hold several.
    for (QLineEdit* e : {EditCxCod, EditTCCod, EditEmpCod, EditCCCod})
        if (auto* l = e->findChild<TCriadorLookup*>())
            l->EscolhaMultipla = true;
    // Starts at 1 because column 0 holds the mark, the one cell the clerk changes here.
    for (int i = 1; i < DBGridMov->ColumnCount(); ++i)
        DBGridMov->Columns(i)->SetReadOnly(true);
    m_marcas = new TGridCustomizado(DBGridMov);
    m_marcas->DefinirColunaMarcacao(DBGridMov->Columns(0));
    // The total of "check" is the number of marked rows, shown again whenever the marks are
    // totalled.
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        Componentes.Controle<QLabel>(QStringLiteral("LabelSelecionados"))
            ->setText(QStringLiteral("Movimentos selecionados: %1").arg(int(c.ObterTotal(QStringLiteral("check")))));
    };
    m_marcas->AdicionarTotal(QStringLiteral("check"), 1);
    // Debits in maroon; the running balance on sky blue.
    DBGridMov->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& rect, int linha, int,
                                         TColumn& coluna, bool selecionada) {
        // Read by row number and not through the current record, because painting goes over the
        // visible rows while the cursor stays where it is.
        const bool debito = QueryMov.RecordValue(linha, QueryMov[u"natureza"].Index()).toString()
                            == QLatin1String("DEBITO");
        // The background has to be filled before the default drawing puts the text on it.
        if (coluna.FieldName == QLatin1String("acumulado"))
            canvas.fillRect(rect, QColor(0xA6, 0xCA, 0xF0));
        g.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada,
                                debito ? QColor(0x80, 0x00, 0x00) : QColor());
    };
    // Item 1 is "Conciliados", where the marked rows can only be undone, so the caption changes
    // with the choice. An open list is read again at once; before the first listing there is
    // nothing to refresh.
    for (QAbstractButton* b : findChild<QWidget*>(QStringLiteral("rgVerificados"))->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::clicked, this, [this] {
            bbConciliar->setText(Opcao(this, "rgVerificados") == 1 ? QStringLiteral("&Desconciliar")
                                                                   : QStringLiteral("&Conciliar"));
            if (QueryMov.Active())
                Selecionar();
        });
    // The period starts as today by the server's date, so a wrong clock on the workstation does
    // not shift it.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPDe->setDate(hoje);
    DTPAte->setDate(hoje);
    // Clicking, rather than setting a property, also runs the connected handlers. QueryMov is
    // still closed here, so the click on rgVerificados sets the caption without listing anything.
    findChild<QAbstractButton*>(QStringLiteral("rgTipoData_0"))->click();
    findChild<QAbstractButton*>(QStringLiteral("rgLayout_0"))->click();
    findChild<QAbstractButton*>(QStringLiteral("rgNatureza_0"))->click();
    findChild<QAbstractButton*>(QStringLiteral("rgVerificados_0"))->click();
}

void TFrmExtrMovCx::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// Reads the controls anew at each call and keeps no copy, so a caller gets what is on the screen
// at that moment.
TFiltroExtrato TFrmExtrMovCx::Filtro() const
{
    TFiltroExtrato f;
    f.De = DTPDe->date();
    f.Ate = DTPAte->date();
    f.PorLancamento = Opcao(this, "rgTipoData") == 1;
    f.Caixas = Codigos(EditCxCod, EditCxDes);
    f.Empresas = Codigos(EditEmpCod, EditEmpDes);
    f.TiposCobranca = Codigos(EditTCCod, EditTCDes);
    f.CentrosCusto = Codigos(EditCCCod, EditCCDes);
    // An empty or non-numeric edit gives 0, which imprimir takes as no partner chosen; the account
    // below works the same way.
    f.Parceiro = EditParCod->text().trimmed().toInt();
    f.Conta = EditContaCod->text().trimmed().toInt();
    f.Documento = EditDoc->text().trimmed();
    f.ValorDe = Valor(EditVlIni);
    f.ValorAte = Valor(EditVlFim);
    f.Verificados = Opcao(this, "rgVerificados");
    return f;
}

// All the lists are opened from the same filter value, so the summaries speak of the same
// movements as the list. An error is shown as a warning and ends the method before the totals and
// the change of tab.
void TFrmExtrMovCx::Selecionar()
{
    try {
        const TFiltroExtrato f = Filtro();
        // The query is closed before its SQL is replaced, and the parameters are set after the SQL
        // they belong to.
        const auto abrir = [](TQuery& q, const TConsultaExtrato& c) {
            q.Close();
            q.SetSQL(c.SQL);
            q.SetParams(c.Parametros);
            AbrirDataSet(q);
        };
        abrir(QueryMov, SQLExtratoMovimentos(f));
        abrir(QueryContas, SQLResumoExtrato(f, TResumoExtrato::Contas));
        abrir(QueryGrupos, SQLResumoExtrato(f, TResumoExtrato::GruposConta));
        abrir(QueryCC, SQLResumoExtrato(f, TResumoExtrato::CentrosCusto));
        abrir(QueryCaixas, SQLResumoExtrato(f, TResumoExtrato::Caixas));
        abrirExtratoBancario();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    DBGridMov->Columns(0)->SetTitleCaption(QStringLiteral(" ")); // a new list starts unmarked
    atualizarTotais();
    // Page 1 is "Movimentos", the second page of the declaration; moving the pages there would
    // open another one here.
    Componentes.Controle<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
}

void TFrmExtrMovCx::atualizarTotais()
{
    QueryMov.First();
    // The opening and final balance belong to one desk. With none or several chosen, both edits
    // show "0,00", while entries, exits and their difference are still totalled.
    const bool umCaixa = Filtro().Caixas.size() == 1;
    const TTotaisExtrato t = TotaisExtrato(QueryMov);
    // Converts to double only for display. The difference is subtracted as TDecimal first, so the
    // cents are not computed in binary floating point.
    const auto real = [](TDecimal v) { return v.Texto().toDouble(); };
    EditSaldoInicial->setText(Moeda(umCaixa ? real(t.SaldoInicial) : 0));
    EditSaldoFinal->setText(Moeda(umCaixa ? real(t.SaldoFinal) : 0));
    EditEntradas->setText(Moeda(real(t.Entradas)));
    EditSaidas->setText(Moeda(real(t.Saidas)));
    EditDiferenca->setText(Moeda(real(t.Entradas - t.Saidas)));
    Componentes.Controle<QLabel>(QStringLiteral("LabelQtdeMov"))
        ->setText(QStringLiteral("(Duplo clique no registro para marcar/desmarcar o movimento como 'Verificado') "
                                 "Qtde de Registros: %1")
                      .arg(QueryMov.RecordCount()));
}

void TFrmExtrMovCx::abrirExtratoBancario()
{
    const TFiltroExtrato f = Filtro();
    // The size is tested first, so the database is asked about the desk only when there is exactly
    // one and first() has an element to return.
    const bool banco = f.Caixas.size() == 1 && CaixaBancario(TControleTransacao::ObterDatabase(), f.Caixas.first());
    PanelOFX->setVisible(banco);
    // Both are closed before the test below, so that a hidden panel keeps no lines of a desk
    // listed earlier.
    QueryOFXLinhas.Close();
    QueryOFX.Close();
    if (!banco)
        return;
    const TConsultaExtrato c = SQLGruposExtratoBancario(f.Caixas, f.De, f.Ate);
    QueryOFX.SetSQL(c.SQL);
    QueryOFX.SetParams(c.Parametros);
    AbrirDataSet(QueryOFX);
}

void TFrmExtrMovCx::abrirLinhasExtratoBancario()
{
    // Closed even when no group follows, otherwise the lines of the previous group would stay on
    // the screen.
    QueryOFXLinhas.Close();
    if (!QueryOFX.Active() || QueryOFX.IsEmpty())
        return;
    const TConsultaExtrato c =
        SQLLinhasExtratoBancario(Filtro().Caixas, QueryOFX[u"cxmvofxdtposted"].AsDate(),
                                 QueryOFX[u"cxmvofxtrntype"].AsString().at(0));
    QueryOFXLinhas.SetSQL(c.SQL);
    QueryOFXLinhas.SetParams(c.Parametros);
    AbrirDataSet(QueryOFXLinhas);
}

// Works on the current row of QueryMov, which the caller positions. The direction comes from the
// row itself: without cxmvcheckdt it is reconciled, with it the reconciliation is undone. True
// means the batch may go on, even when nothing was written; Feitos tells that apart.
bool TFrmExtrMovCx::Conciliar(QHash<int, bool>& PorExtrato, int& Feitos)
{
    if (!QueryMov.Active() || QueryMov.IsEmpty())
        return true;
    TDatabase& banco = TControleTransacao::ObterDatabase();
    const int empresa = QueryMov[u"cxmvempparcod"].AsInteger();
    const int codigo = QueryMov[u"cxmv_cod"].AsInteger();
    const int caixa = QueryMov[u"cxmv_cx_cod"].AsInteger();
    // The row follows what was written (it lives in memory only).
    const auto verificado = [this](const QVariant& quando, const QVariant& quem) {
        QueryMov.Edit();
        QueryMov[u"cxmvcheckdt"].SetValue(quando);
        QueryMov[u"chack_funcionario_id"].SetValue(quem);
        QueryMov.Post();
    };
    if (QueryMov[u"cxmvcheckdt"].IsNull()) {
        // The answer for a desk is looked up once and kept in the hash: with 40 marked movements
        // of two desks, ConciliaPorExtratoBancario runs twice.
        const auto porExtrato = PorExtrato.constFind(caixa);
        const bool extrato = porExtrato != PorExtrato.constEnd() ? *porExtrato
                                                                  : *PorExtrato.insert(caixa, ConciliaPorExtratoBancario(banco, caixa));
        if (!extrato) {
            // An invalid time means nothing was written: the row stays as it was and is not
            // counted, but the batch continues.
            if (const QDateTime t = ConciliarMovimento(banco, empresa, codigo, Sessao().Usuario); t.isValid()) {
                verificado(t, Sessao().Usuario);
                ++Feitos;
            }
            return true;
        }
        TMovimentoConciliacao m;
        m.Empresa = empresa;
        m.Codigo = codigo;
        m.Caixa = caixa;
        m.Parceiro = QueryMov[u"parceiro"].AsString();
        m.Tipo = QueryMov[u"natureza"].AsString();
        m.TipoCobranca = QueryMov[u"tipodoc"].AsString();
        m.Valor = QueryMov[u"cxmv_vl"].AsDecimal(); // the credit or the debit, whichever the nature makes it
        m.Data = QueryMov[u"cxmv_d_conc"].AsDate();
        ConferirDiaAbertoConciliacao(banco, empresa, codigo); // before the user picks bank lines for nothing
        // The dialog's outcome is not taken from a return value but read back from the database
        // below. The row in memory is left alone; the listing at the end of the batch brings its
        // new state.
        TFormExtOFX::Executar(m);
        // The bank lines chosen there reconciled it, or the clerk gave up.
        if (ExisteRegistro(banco, QStringLiteral("select 1 from cxmv where cxmvempparcod = :0 and cxmv_cod = :1 and "
                                                 "cxmvcheckdt is not null"),
                           QVariantList{empresa, codigo}))
            ++Feitos;
        return true;
    }
    // The right is needed for undoing alone, so it is asked here and not before the reconciling
    // branch. False stops the batch, which spares the user the same message for each remaining
    // row.
    if (!ModeloPrivAcaoUsuario::PermiteDesconciliarCxmv()) {
        MostrarMensagem(QStringLiteral("Usuário sem permissão para estornar conciliação."), tmInformacao);
        return false;
    }
    DesconciliarMovimento(banco, empresa, codigo);
    verificado(QVariant(), QVariant());
    ++Feitos;
    return true;
}

void TFrmExtrMovCx::bbConciliarClick()
{
    if (!QueryMov.Active())
        return;
    // The button does what its caption says: a reconciled row marked while every movement is listed is left alone.
    const bool desfazer = Opcao(this, "rgVerificados") == 1;
    // The filter in force is kept and put back after the loop, since the one for the marks is
    // needed only while walking them.
    const QString filtro = QueryMov.Filter();
    const bool filtrado = QueryMov.Filtered();
    QueryMov.SetFilter(QStringLiteral("check = 'X'"));
    QueryMov.SetFiltered(true);
    const int marcados = QueryMov.RecordCount();
    ProgressBar1->setRange(0, marcados);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QHash<int, bool> porExtrato;
    int feitos = 0;
    bool falhou = false;
    try {
        // Walks by record number under the filter. Conciliar changes the two reconciliation
        // columns and not "check", so a handled row stays in the filtered set and the numbers do
        // not shift.
        for (int i = 1; i <= marcados && i <= QueryMov.RecordCount(); ++i) {
            QueryMov.SetRecNo(i);
            // Lets through the rows the button can act on. Reconciling (desfazer false) needs an
            // empty date, true != false; undoing needs a filled one, false != true. The others are
            // passed over but still advance the bar.
            if (QueryMov[u"cxmvcheckdt"].IsNull() != desfazer && !Conciliar(porExtrato, feitos)) {
                falhou = true; // said: without the right, the next undo is refused as well
                break;
            }
            ProgressBar1->setValue(i);
        }
    } catch (const std::exception& e) {
        falhou = true;
        TratarExcecaoAplicacao(this, e);
    }
    QueryMov.SetFilter(filtro);
    QueryMov.SetFiltered(filtrado);
    ProgressBar1->hide();
    // Listed again after a failure too, because rows handled before it are already written.
    Selecionar();
    // What it did, also when it did nothing; a refusal has said why it stopped.
    const QString feito = desfazer ? QStringLiteral("desconciliado") : QStringLiteral("conciliado");
    // The count sets what was done against what was marked, as in "2 de 3 movimento(s) marcado(s)
    // conciliado(s)."; rows passed over or given up in the dialog make the difference.
    if (marcados == 0)
        MostrarMensagem(QStringLiteral("Nenhum movimento marcado: nada foi %1. Marque os movimentos com duplo clique "
                                       "(ou clique no título da primeira coluna para marcar todos) e clique em \"%2\".")
                            .arg(feito, QString(bbConciliar->text()).remove(u'&')),
                        tmInformacao);
    else if (!falhou)
        MostrarMensagem(QStringLiteral("%1 de %2 movimento(s) marcado(s) %3(s).").arg(feitos).arg(marcados).arg(feito),
                        tmInformacao);
}

void TFrmExtrMovCx::bbImprimirClick()
{
    imprimir(false);
}

void TFrmExtrMovCx::bbResumoClick()
{
    imprimir(true);
}

void TFrmExtrMovCx::imprimir(bool resumo)
{
    // The print lists the movements again: the marks the clerk made stay on them, for the reconciliation after.
    QSet<QPair<int, int>> marcados;
    // The marks are remembered by company and movement code together, since row positions may
    // change with the new listing.
    if (QueryMov.Active())
        QueryMov.VisitarRegistros([&](bool) {
            if (QueryMov[u"check"].AsString() == QLatin1String("X"))
                marcados.insert({QueryMov[u"cxmvempparcod"].AsInteger(), QueryMov[u"cxmv_cod"].AsInteger()});
        });
    Selecionar();
    if (!marcados.isEmpty())
        QueryMov.VisitarRegistros([&](bool) {
            // This toggles, so it marks only because the fresh list starts without marks.
            if (marcados.contains({QueryMov[u"cxmvempparcod"].AsInteger(), QueryMov[u"cxmv_cod"].AsInteger()}))
                m_marcas->AlternarMarcacao();
        });
    if (!QueryMov.Active() || QueryMov.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser impresso!"), tmAdvertencia);
        return;
    }
    const bool layout2 = Opcao(this, "rgLayout") == 1;
    const TFiltroExtrato f = Filtro();
    // Layout 2 takes precedence over resumo: with it chosen, both print buttons open the same
    // report.
    TRelatorioVisualizador r(layout2 ? QStringLiteral("tv_extrato_cx_layout_II")
                                     : resumo ? QStringLiteral("tv_extrato_caixa_resumo")
                                              : QStringLiteral("tv_extrato_caixa"));
    // Four decimals with a point, whatever the locale: 12.5 becomes "12.5000", and a limit left
    // blank an empty text.
    const auto quatroCasas = [](const std::optional<TDecimal>& v) {
        return v ? QString::number(v->Texto().toDouble(), 'f', 4) : QString();
    };
    r.AdicionarParametroInteiro(QStringLiteral("P_TPDT"), f.PorLancamento ? 1 : 0);
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, f.De.startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, f.Ate.startOfDay());
    r.AdicionarParametro(QStringLiteral("P_CX"), Lista(f.Caixas));
    r.AdicionarParametro(QStringLiteral("P_EMPCOD"), Lista(f.Empresas));
    r.AdicionarParametro(QStringLiteral("P_PARCOD"), f.Parceiro > 0 ? QString::number(f.Parceiro) : QString());
    r.AdicionarParametro(QStringLiteral("P_TCCOD"), Lista(f.TiposCobranca));
    r.AdicionarParametro(QStringLiteral("P_DOCNUM"), f.Documento);
    r.AdicionarParametro(QStringLiteral("P_VLRINI"), quatroCasas(f.ValorDe));
    r.AdicionarParametro(QStringLiteral("P_VLRFIM"), quatroCasas(f.ValorAte));
    r.AdicionarParametro(QStringLiteral("P_CONTACOD"), f.Conta > 0 ? QString::number(f.Conta) : QString());
    // The nature is a parameter of the second layout alone; the other two reports are not given
    // it.
    if (layout2)
        r.AdicionarParametroInteiro(QStringLiteral("P_VISAO"), Opcao(this, "rgNatureza"));
    r.AdicionarParametro(QStringLiteral("P_CCCOD"), Lista(f.CentrosCusto));
    r.Executar(0);
}

// Exports the list as it stands, without reading it again as the print does, so filters changed
// since the last listing have no effect on it.
void TFrmExtrMovCx::bbExportarClick()
{
    if (!QueryMov.Active() || QueryMov.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser exportado!"), tmAdvertencia);
        return;
    }
    MostrarExportacaoArquivo(QueryMov, ObterPastaDesktop() + QStringLiteral("\\Extrato de Movimentação de Caixa"));
}

} // namespace tavoren
