/*
 * Suggests sale prices for the items of incoming invoices and prints the marked invoices. A
 * selection fills QueryNF; each move to another invoice fires AfterScroll, and AbrirItens then
 * reopens the instalments, the other documents and the items of that invoice. The item query's
 * calculated fields pass every row through CalcularSugestaoPreco, which works on plain numbers and
 * touches no form. Printing filters QueryNF to the marked rows and walks them, relying on the same
 * scroll event to load the details. ValidarFiltros has to pass before a selection, since it also
 * records the period that the printout shows.
 */
#include "UnFormSugestao_Preco.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "platform/PortaDispositivo.h"
#include "reports/UnDMImpressao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

namespace {

// Not a complete statement: it takes pardes from par, whose join SQLNotas adds at the end. The
// conditions sit in the ON of the opnf join instead of a WHERE, so further "and ..." pieces can be
// appended before that last join. The blank check column exists only in the result and holds the
// user's mark.
const char* const kNotas =
    "select cast('' as char(1)) as check, nfnum, nfserie, opnftopnfcod, nfcadhorario, nfparcod, pardes as fornecedor, "
    "nfvl, opnfcod, opnfdes, nfvlfrete, nfvlseguro, nfvloutrasdesp, nfvlisento, nfvloutros, nfcod "
    "from nf join opnf on nfopnfcod = opnfcod and opnftopnfcod not in ('TR','DC','DF','DO','AJ') "
    "and opnfnat = 'E' and opnfsta <> 'C' and nfcadhorario >= :0 and nfcadhorario < :1 and nfempparcod = :2";

// The items of the invoice (:0) in the book (:1). The book must be of the invoice's company; an item whose stock row
// has no PIS/COFINS situation in the company's regime is listed at rate 0.
const char* const kItens =
    "select nfiprocod, proref, prodes, nfiuvedes, proembmaster, nfiuvemult, nfiqtde, nfivl, nfivlunit, estcustoreal, "
    "nficustoreal, lppercfrete, coalesce(precoperccom, 0) as precoperccom, coalesce(gtaliqefet, 0) as gtaliqefet, "
    "coalesce(estaliqipi, 0) as estaliqipi, coalesce(cstpiscofins_aliq_pis, 0) as cstpiscofins_aliq_pis, "
    "coalesce(cstpiscofins_aliq_cofins, 0) as cstpiscofins_aliq_cofins, "
    "coalesce(emppercdespfixa, 0) as emppercdespfixa, precomargideal, precovlvendafuturo, precovlvendaatual "
    "from nf join nfi on nfinfcod = nfcod and nfinfcod = :0 "
    "join pro on nfiprocod = procod "
    "join uve on uvecod = nfiuvecod and uveprocod = nfiprocod "
    "join est on estprocod = nfiprocod and estempparcod = nfinfempparcod "
    "join lp on lpempparcod = nfempparcod "
    "join emp on lpempparcod = empparcod "
    "join par on parcod = empparcod "
    "left join mun on muncod = parmuncod "
    "left join regtrib on regtribcod = empregtribcod "
    "left join cstpiscofins on cstpiscofins_cod = estcstpiscofinscod and cstpiscofins_regtribcod = regtribcod "
    "left join preco on precoprocod = procod and precolpcod = lpcod "
    "left join trib on tribregtribcod = regtribcod and tribuforig = munufsigla and tribufdest = lpuf and tribncm = proncm "
    "left join gt on gtcod = tribgtcod "
    "where lpcod = :1 order by prodes";

// A price at a share of costs and taxes: none when they take the whole price.
std::optional<double> precoSobre(double custo, double percentuais)
{
    // At 100 the divisor would be 0, and above it the price would come out negative. Below it, a
    // cost of 10 with 40% of expenses gives 10 / 0.6 = 16.67, the price at which the percentages
    // and the cost use up everything.
    if (percentuais >= 100)
        return std::nullopt;
    return custo / (1 - percentuais / 100);
}

// The share of the price left after cost and percentages. A cost of 10 sold at 20 with 40% of
// expenses leaves 100 - (50 + 40) = 10; sold at 12.50 it gives 100 - (80 + 40) = -20, a loss.
// Without a price the margin is reported as 0, which also avoids the division by zero.
double margemSobre(double custo, double preco, double percentuais)
{
    return preco > 0 ? 100 - (custo / preco * 100 + percentuais) : 0;
}

} // namespace

// Depends on its argument alone, so it can be called without a form or a database. The percentages
// are shares of the sale price, not additions to the cost.
TSugestaoPreco CalcularSugestaoPreco(const TEntradaSugestaoPreco& e)
{
    TSugestaoPreco s;
    s.PercFederal = e.AliqCofins + e.AliqPis + e.AliqIPI;
    const double despesas = e.PercFrete + e.PercComissao + e.AliqICMS + s.PercFederal + e.PercDespFixa;
    s.PrecoMargemZero = precoSobre(e.CustoEntrada, despesas);
    // The wanted margin is treated as one more share of the price. With a cost of 10, expenses of
    // 40 and a margin of 20 the price is 10 / 0.4 = 25. Expenses of 85 with the same margin pass
    // 100, so there is no ideal price although the zero-margin one still exists.
    s.PrecoIdeal = precoSobre(e.CustoEntrada, despesas + e.MargemIdeal);
    s.MargemFutura = margemSobre(e.CustoEntrada, e.PrecoFuturo, despesas);
    s.MargemAtual = margemSobre(e.CustoEntrada, e.PrecoAtual, despesas);
    // Rounding to cents only decides whether the cost moved and in which direction: 10.001 against
    // 10.004 counts as unchanged. The percentage itself uses the unrounded costs and is taken over
    // the larger of the two. With a limit of 10, a rise from 10 to 12 is 2 / 12 = 16.7% and is
    // highlighted, while a rise from 10 to 11 is 1 / 11 = 9.1% and is not.
    const double entrada = ArredondarValor(e.CustoEntrada, 2), atual = ArredondarValor(e.CustoAtual, 2);
    if (entrada > atual)
        s.Destacar = (e.CustoEntrada - e.CustoAtual) / e.CustoEntrada * 100 >= e.PercDestaque;
    else if (entrada < atual)
        s.Destacar = (e.CustoAtual - e.CustoEntrada) / e.CustoAtual * 100 >= e.PercDestaque;
    return s;
}

TFormSugestao_Preco::TFormSugestao_Preco(QWidget* parent)
    : TFormBase(parent), QueryNF(QString::fromLatin1(kNotas)),
      QueryNFI(QString::fromLatin1(kItens),
               {TFieldDef("percfederal").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
                TFieldDef("pmz").Calculated(TFieldType::ftFloat),
                TFieldDef("vlvendaideal").Calculated(TFieldType::ftFloat),
                TFieldDef("margfuturo").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
                TFieldDef("margatual").Calculated(TFieldType::ftFloat).DisplayFormat(QStringLiteral("#,##0.00")),
                TFieldDef("destacar").Calculated(TFieldType::ftString, 1)}),
      QueryParcelas(QStringLiteral(
          "select cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, tcdes from cpr join cprpg on cprpgcprcod = cprcod and "
          "cprpgcprempparcod = cprempparcod join tc on cprpgtccod = tccod where cprnfcod = :0 and cprempparcod = :1 "
          "order by cprpgcod")),
      QueryNFOD(QStringLiteral(
          "select nfodforparcod, pardes, nfodtccod, tcdes, nfodopnfcod, opnfdes, nfodvc, nfoddvenc from nfod "
          "join par on nfodforparcod = parcod join tc on nfodtccod = tccod join opnf on opnfcod = nfodopnfcod "
          "where nfodnfnum = :0 and nfodnfserie = :1 and nfodnfparcod = :2 and nfodnfempparcod = :3")),
      DsNF(&QueryNF, true), DsNFI(&QueryNFI, false), Tela(this)
{
    DefinirAjuda(this, 47);
    setObjectName("FormSugestao_Preco");
    setWindowTitle(QStringLiteral("Sugestão de Preço"));
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    // The marks stay on screen: the invoices are never written from here.
    QueryNF.SetCachedUpdates(true);
    // Aborting in these two events keeps the user from adding or removing invoice rows through the
    // grid.
    QueryNF.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryNF.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryNF.DeclararDinheiro({QStringLiteral("nfvl"), QStringLiteral("nfvlfrete"), QStringLiteral("nfvlseguro"),
                              QStringLiteral("nfvloutrasdesp"), QStringLiteral("nfvlisento"), QStringLiteral("nfvloutros")});
    // pmz and vlvendaideal get their money format here, which is why their field definitions above
    // carry none.
    QueryNFI.DeclararDinheiro({QStringLiteral("nfivl"), QStringLiteral("nfivlunit"), QStringLiteral("estcustoreal"),
                               QStringLiteral("nficustoreal"), QStringLiteral("pmz"), QStringLiteral("vlvendaideal"),
                               QStringLiteral("precovlvendafuturo"), QStringLiteral("precovlvendaatual")});
    // The keys "nf" and "nfi" are the ones by which the grids in the declaration find their data
    // sources. The controls used below exist only from this call on.
    Tela.Construir(AreaCliente(), DeclaracaoFormSugestao_Preco(), {{"nf", &DsNF}, {"nfi", &DsNFI}});
    EditForDes = Tela.Controle<QLineEdit>(QStringLiteral("EditForDes"));
    EditLPDes = Tela.Controle<QLineEdit>(QStringLiteral("EditLPDes"));
    for (QDateEdit* d : {Dinicio, Dfim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    CheckSomente->setChecked(true);
    EditPerc->setText(QStringLiteral("10"));
    TEventosControle::De(EditPerc)->OnKeyPress = [](QWidget*, QChar& Key) { FiltrarTeclaNumerica(Key); };
    DBGridNFI->SetReadOnly(true);
    // Marking goes through this helper and the check column. The columns themselves are set
    // read-only below, so no cell can be typed into.
    m_marcacao = new TGridCustomizado(DBGridNF);
    m_marcacao->DefinirColunaMarcacao(DBGridNF->ColumnByFieldName(QStringLiteral("check")));
    for (int i = 0; i < DBGridNF->ColumnCount(); ++i)
        DBGridNF->Columns(i)->SetReadOnly(true);

    auto* imprimir = Tela.Controle<QAbstractButton>(QStringLiteral("tbImprimir"));
    imprimir->setEnabled(false);
    // Printing is offered only while a selection with rows is open; AfterClose takes it away
    // again.
    QueryNF.AfterOpen = [imprimir](TDataSet& q) { imprimir->setEnabled(!q.IsEmpty()); };
    QueryNF.AfterClose = [imprimir](TDataSet&) { imprimir->setEnabled(false); };
    // The link between master and details. NotasImpressao depends on it too, so removing it would
    // print every invoice with the same details.
    QueryNF.AfterScroll = [this](TDataSet&) { AbrirItens(); };
    // These columns come from the statement itself, so their format is set once the result is
    // open; the calculated ones received theirs in the constructor's field definitions.
    QueryNFI.AfterOpen = [](TDataSet& q) {
        for (const char* c : {"lppercfrete", "precoperccom", "gtaliqefet", "estaliqipi", "cstpiscofins_aliq_pis",
                              "cstpiscofins_aliq_cofins", "emppercdespfixa", "precomargideal"})
            q[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryNFI.OnCalcFields = [this](TDataSet& q) {
        TEntradaSugestaoPreco e;
        // The item's real cost is the line's: per unit it is what the stock's cost is.
        const double unidades = q["nfiqtde"].AsFloat() * q["nfiuvemult"].AsFloat();
        e.CustoEntrada = unidades != 0 ? q["nficustoreal"].AsFloat() / unidades : q["nficustoreal"].AsFloat();
        e.CustoAtual = q["estcustoreal"].AsFloat();
        e.PercFrete = q["lppercfrete"].AsFloat();
        e.PercComissao = q["precoperccom"].AsFloat();
        e.AliqICMS = q["gtaliqefet"].AsFloat();
        e.AliqIPI = q["estaliqipi"].AsFloat();
        e.AliqPis = q["cstpiscofins_aliq_pis"].AsFloat();
        e.AliqCofins = q["cstpiscofins_aliq_cofins"].AsFloat();
        e.PercDespFixa = q["emppercdespfixa"].AsFloat();
        e.MargemIdeal = q["precomargideal"].AsFloat();
        e.PrecoFuturo = q["precovlvendafuturo"].AsFloat();
        e.PrecoAtual = q["precovlvendaatual"].AsFloat();
        // The limit is read from the edit each time a row is calculated, not kept from the moment
        // of the selection.
        e.PercDestaque = ConverterTextoNumero(EditPerc->text());
        const TSugestaoPreco s = CalcularSugestaoPreco(e);
        q["percfederal"].SetAsFloat(s.PercFederal);
        // A price that can't be reached is left unassigned rather than written as 0, which would
        // read as a real suggestion. The same goes for vlvendaideal below.
        if (s.PrecoMargemZero)
            q["pmz"].SetAsFloat(*s.PrecoMargemZero);
        if (s.PrecoIdeal)
            q["vlvendaideal"].SetAsFloat(*s.PrecoIdeal);
        q["margfuturo"].SetAsFloat(s.MargemFutura);
        q["margatual"].SetAsFloat(s.MargemAtual);
        q["destacar"].SetAsString(s.Destacar ? QStringLiteral("S") : QStringLiteral("N"));
    };
    // The items whose cost moved drawn red.
    DBGridNFI->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                         TColumn& coluna, bool selecionada) {
        // Reads the value of the row being painted by its number. The grid paints many rows while
        // the query stands on one, so the current record's field would give them all the same
        // colour.
        const bool vermelho =
            QueryNFI.RecordValue(linha, QueryNFI["destacar"].Index()).toString() == QLatin1String("S");
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada,
                                    vermelho ? QColor(Qt::red) : QColor(Qt::black));
    };
}

void TFormSugestao_Preco::FormShow()
{
    TFormBase::FormShow();
    // A form shown a second time already has the session in its title; the test keeps it from
    // being appended twice.
    if (!windowTitle().contains(QLatin1String(" - [")))
        AcrescentarSessaoTitulo(this);
    // Runs at every showing, so a period chosen earlier goes back to the server's current day.
    const QDate hoje = ObterDataHoraServidor().date();
    Dinicio->setDate(hoje);
    Dfim->setDate(hoje);
    Dinicio->setFocus();
}

void TFormSugestao_Preco::FormClose(TCloseAction& Action)
{
    QueryNF.Close();
    QueryNFI.Close();
    TFormBase::FormClose(Action);
}

void TFormSugestao_Preco::tbImprimirClick()
{
    // The buttons and grids come back however the printout ends, a port that fails included.
    QList<QWidget*> parados{Tela.Controle<QWidget>(QStringLiteral("tbImprimir")),
                            Tela.Controle<QWidget>(QStringLiteral("tbSair")), DBGridNF, DBGridNFI};
    for (QWidget* w : parados)
        w->setEnabled(false);
    // Declared before the filter is set, so its destructor covers each way out: the early returns,
    // a cancelled choice and an exception. The filter is dropped first, and the full list is back
    // by the time the grids are enabled.
    struct TRetomar {
        TFormSugestao_Preco* f;
        QList<QWidget*> w;
        ~TRetomar()
        {
            f->QueryNF.SetFiltered(false);
            for (QWidget* c : w)
                c->setEnabled(true);
        }
    } retomar{this, parados};
    // From here to the end of the method QueryNF shows only the rows marked with X, and that is
    // the set NotasImpressao walks.
    QueryNF.SetFilter(QStringLiteral("check= 'X'"));
    QueryNF.SetFiltered(true);
    if (!QueryNF.Active() || QueryNF.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Marque as notas que serão impressas."), tmInformacao);
        return;
    }
    // Comes before the test on TipoImpressora, which selects between the two ways of printing:
    // "MATRICIAL" goes as text to a port, any other value becomes the A4 report.
    EscolherTipoImpressora(*this);
    try {
        if (TipoImpressora != QLatin1String("MATRICIAL")) {
            const TCabecalhoSugestaoImpressao cabecalho = CabecalhoImpressao();
            const QList<TNotaSugestaoImpressao> notas = NotasImpressao();
            DMImpressao().ExecutarRelatorioA4(
                QStringLiteral("RvSystemSugPre"),
                [&](QPdfWriter& pdf, QPainter& p) { DesenharSugestaoPreco(pdf, p, cabecalho, notas); }, true);
            return;
        }
        const QVariant escolha = MostrarEscolhaImpressora(QString());
        // An invalid QVariant means no printer was chosen; the printout ends without a message.
        if (!escolha.isValid())
            return;
        const QString porta = escolha.toList().value(0).toString();
        const TAguarde aguarde(1);
        // The data is collected in full before the port is opened, so a query that fails doesn't
        // leave a half-printed page.
        const TCabecalhoSugestaoImpressao cabecalho = CabecalhoImpressao();
        const QList<TNotaSugestaoImpressao> notas = NotasImpressao();
        TImpressaoTexto impressao(porta, QStringLiteral("sugestao.txt"), escolha.toList().value(3).toInt());
        ImprimirSugestaoPreco(impressao, cabecalho, notas);
        // Closed explicitly inside the try, so that an error raised while finishing the output is
        // reported by the handlers below.
        impressao.Fechar();
    } catch (const EPortaRecusada& e) {
        MostrarMensagem(e.Mensagem(), tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// The period comes from DataInicial and DataFinal, stored when the selection was accepted, so
// editing the dates afterwards doesn't alter the heading of the invoices already listed.
TCabecalhoSugestaoImpressao TFormSugestao_Preco::CabecalhoImpressao() const
{
    const QDateTime agora = ObterDataHoraServidor();
    return {ObterNomeEmpresa(), EditLPDes->text(), DataInicial.toString(QStringLiteral("dd/MM/yyyy")),
            DataFinal.toString(QStringLiteral("dd/MM/yyyy")), Sessao().Login,
            agora.date().toString(QStringLiteral("dd/MM/yyyy")), agora.time().toString(QStringLiteral("hh:mm:ss"))};
}

// Copies everything into plain structures of mostly formatted text, so both printing paths work
// from the same content and need no query afterwards. It moves the cursor of QueryNF and reopens
// the detail queries along the way.
QList<TNotaSugestaoImpressao> TFormSugestao_Preco::NotasImpressao()
{
    const auto numero = [](const TField& f) { return FormatFloat(QStringLiteral("#,##0.00"), f.AsFloat()); };
    const auto dia = [](const TField& f) { return f.AsDate().toString(QStringLiteral("dd/MM/yyyy")); };
    QList<TNotaSugestaoImpressao> notas;
    // Each step fires AfterScroll, and AbrirItens has loaded the three detail queries for the
    // current invoice before the inner loops read them.
    for (QueryNF.First(); !QueryNF.Eof(); QueryNF.Next()) {
        TNotaSugestaoImpressao n;
        n.Numero = QueryNF[u"nfnum"].AsString() + QLatin1Char('-') + QueryNF[u"nfserie"].AsString().trimmed();
        n.Lancamento = QueryNF[u"nfcadhorario"].DisplayText();
        n.Fornecedor = QueryNF[u"nfparcod"].AsString();
        n.NomeFornecedor = QueryNF[u"fornecedor"].AsString();
        n.Operacao = QueryNF[u"opnfcod"].AsString();
        n.DescricaoOperacao = QueryNF[u"opnfdes"].AsString();
        n.Valor = numero(QueryNF[u"nfvl"]);
        for (QueryParcelas.First(); !QueryParcelas.Eof(); QueryParcelas.Next())
            n.Parcelas << QStringList{QueryParcelas[u"cprpgcod"].AsString(),
                                      QueryParcelas[u"cprpgtccod"].AsString() + QStringLiteral(" - ")
                                          + QueryParcelas[u"tcdes"].AsString(),
                                      numero(QueryParcelas[u"cprpgv"]), dia(QueryParcelas[u"cprpgdvenc"])};
        for (QueryNFOD.First(); !QueryNFOD.Eof(); QueryNFOD.Next())
            n.Documentos << QStringList{QueryNFOD[u"pardes"].AsString(),
                                        QueryNFOD[u"nfodopnfcod"].AsString() + QStringLiteral(" - ")
                                            + QueryNFOD[u"opnfdes"].AsString(),
                                        numero(QueryNFOD[u"nfodvc"]), dia(QueryNFOD[u"nfoddvenc"])};
        // The order of the texts is the order of the printed columns' data, so the routines that
        // draw them must change along with it. The flag after the list carries the highlight of
        // the grid to the paper.
        for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next())
            n.Itens << TItemSugestaoImpressao{
                {QueryNFI[u"proref"].AsString(), QueryNFI[u"nfiprocod"].AsString(), QueryNFI[u"prodes"].AsString(),
                 QueryNFI[u"nfiuvedes"].AsString(), QueryNFI[u"proembmaster"].DisplayText(),
                 QueryNFI[u"nfiuvemult"].DisplayText(), QueryNFI[u"nfiqtde"].DisplayText(),
                 numero(QueryNFI[u"estcustoreal"]), numero(QueryNFI[u"nficustoreal"]),
                 numero(QueryNFI[u"precomargideal"]), numero(QueryNFI[u"precovlvendaatual"]),
                 numero(QueryNFI[u"vlvendaideal"])},
                QueryNFI[u"destacar"].AsString() == QLatin1String("S")};
        notas << n;
    }
    return notas;
}

bool TFormSugestao_Preco::ValidarFiltros()
{
    if (Dinicio->date() > Dfim->date()) {
        MostrarMensagem(QStringLiteral("A data de início deve ser igual ou anterior a data final."), tmInformacao);
        Dinicio->setFocus();
        return false;
    }
    // Text that isn't a number converts to 0 and is refused like an empty edit. The items need the
    // book, because its freight share and prices enter the calculation.
    if (EditLPCod->text().trimmed().toInt() == 0) {
        MostrarMensagem(QStringLiteral("Informe o livro para cálculo da sugestão de preço."), tmInformacao);
        EditLPCod->setFocus();
        return false;
    }
    // Stored only after both checks passed; a refused selection leaves the period of the list on
    // screen untouched.
    DataInicial = Dinicio->date();
    DataFinal = Dfim->date();
    return true;
}

TTrechoSQL TFormSugestao_Preco::SQLNotas() const
{
    // The period from the first day's midnight to the midnight after the last: its last second included.
    TTrechoSQL s(QString::fromLatin1(kNotas),
                 {QDateTime(Dinicio->date(), QTime(0, 0)), QDateTime(Dfim->date().addDays(1), QTime(0, 0)),
                  Sessao().Empresa});
    // Without a supplier code above 0 the list covers all suppliers. The fragment numbers its
    // parameter from :0 although kNotas already uses :0 to :2, because it brings its own value
    // list.
    if (const int fornecedor = EditForCod->text().trimmed().toInt(); fornecedor > 0)
        s += TTrechoSQL(QStringLiteral(" and nfparcod = :0"), {fornecedor});
    s += CheckSomente->isChecked() ? QStringLiteral(" and nfsta = 'NA'") : QStringLiteral(" and nfsta <> 'EX'");
    // Has to come last: the status and supplier conditions above still belong to the ON of the
    // opnf join, and an "and" placed after this text would land behind the order by.
    s += QStringLiteral(" join par on nfparcod = parcod order by nfcadhorario, nfnum, nfserie, nfparcod");
    return s;
}

void TFormSugestao_Preco::tbSelecionarClick()
{
    if (!ValidarFiltros())
        return;
    TAguarde aguarde(2);
    // Closed before the new selection, so that a period without invoices doesn't leave the items
    // of the previous one on view.
    QueryNFI.Close();
    ReabrirDataSet(QueryNF, SQLNotas());
}

// Closes all three detail queries before the test, so with no current invoice they stay closed
// instead of showing the details of the last one.
void TFormSugestao_Preco::AbrirItens()
{
    QueryNFI.Close();
    QueryParcelas.Close();
    QueryNFOD.Close();
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return;
    const int empresa = Sessao().Empresa;
    QueryParcelas.SetParams(QVariantList{QueryNF["nfcod"].AsInteger(), empresa});
    AbrirDataSet(QueryParcelas);
    QueryNFOD.SetParams(QVariantList{QueryNF["nfnum"].AsInteger(), QueryNF["nfserie"].AsString(),
                                     QueryNF["nfparcod"].AsInteger(), empresa});
    AbrirDataSet(QueryNFOD);
    // The book is taken from the edit at this moment; a book changed after the selection applies
    // from the next invoice the cursor moves to.
    QueryNFI.SetParams(QVariantList{QueryNF["nfcod"].AsInteger(), EditLPCod->text().trimmed().toInt()});
    AbrirDataSet(QueryNFI);
}

} // namespace tavoren
