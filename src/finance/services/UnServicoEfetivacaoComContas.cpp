/*
 * Turns the marked installments of a data set into titles, by one of two routes. The first makes
 * one title per installment and is shared by Efetivar and EfetivarSemBaixa; the second,
 * EfetivarComDocumentos, pays all marked installments together with the document rows typed on the
 * screen. Both keep desk, load and server time in members that the helpers read, so those are set
 * before any title is written. Both check first, then open a transaction, lock the installments,
 * write titles and desk movements and set the installments to 'E'.
 */
#include "UnServicoEfetivacaoComContas.h"

#include "EventosCaixa.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnServicoMarcarComoEfetivada.h"
#include "framework/data/DataSet.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

const QString Marcadas = QStringLiteral("check = 'X' ");

[[noreturn]] void Recusar(const QString& Mensagem) { throw std::runtime_error(Mensagem.toStdString()); }

// A field absent from the data set and a null one both give a null QVariant, so a query lacking an
// optional column still works.
QVariant Valor(const TDataSet& ds, const char* Campo)
{
    const TField* f = ds.FindField(QString::fromLatin1(Campo));
    return f && !f->IsNull() ? f->Value() : QVariant();
}
QString Texto(const TDataSet& ds, const char* Campo)
{
    const TField* f = ds.FindField(QString::fromLatin1(Campo));
    return f ? f->AsString() : QString();
}
// Absent fields read as 0, which OuNulo(int) later turns into null for the collection type and the
// bank.
int Inteiro(const TDataSet& ds, const char* Campo)
{
    const TField* f = ds.FindField(QString::fromLatin1(Campo));
    return f ? f->AsInteger() : 0;
}
QVariant DataCampo(const TDataSet& ds, const char* Campo)
{
    const TField* f = ds.FindField(QString::fromLatin1(Campo));
    return f && !f->IsNull() ? QVariant(f->AsDateTime().date()) : QVariant();
}
// These two write an empty text, or a code of 0 or below, as null in the title's optional columns.
QVariant OuNulo(const QString& Texto) { return Texto.isEmpty() ? QVariant() : QVariant(Texto); }
QVariant OuNulo(int Valor) { return Valor > 0 ? QVariant(Valor) : QVariant(); }

// The marked rows of a data set: controls off and the mark filter on while it lives; afterwards the data set is
// unfiltered with its controls on, whatever happened.
class TSelecaoMarcada {
public:
    // Controls go off before the filter changes and the cursor moves, and First comes last so that
    // it lands on the first marked row.
    explicit TSelecaoMarcada(TDataSet& ds) : m_ds(ds)
    {
        m_ds.DisableControls();
        m_ds.SetFilter(Marcadas);
        m_ds.SetFiltered(true);
        m_ds.First();
    }
    ~TSelecaoMarcada()
    {
        m_ds.SetFiltered(false);
        m_ds.EnableControls();
    }
    TSelecaoMarcada(const TSelecaoMarcada&) = delete;
    TSelecaoMarcada& operator=(const TSelecaoMarcada&) = delete;

private:
    TDataSet& m_ds;
};

TDataSet& DataSetDe(TDataSource& Ds)
{
    if (!Ds.DataSet())
        throw std::logic_error("data source without data set");
    return *Ds.DataSet();
}

} // namespace

// Only text that looks like a full card number is cut to its last four digits: 13 to 19 digits,
// neighbours parted by at most one space or hyphen. "1234 5678 9012 3456" becomes "3456"; "000123"
// comes back as given. Applying it twice changes nothing, since four digits no longer match.
QString MascararNumeroCartao(const QString& Numero)
{
    static const QRegularExpression cartao(QStringLiteral("^\\d(?:[ -]?\\d){12,18}$"));
    const QString texto = Numero.trimmed();
    if (!cartao.match(texto).hasMatch())
        return Numero;
    QString digitos = texto;
    digitos.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    return digitos.right(4);
}

bool TipoCobrancaCartao(const QString& Tipo)
{
    const QString t = Tipo.trimmed();
    return t == QLatin1String("CARTAO_CREDITO") || t == QLatin1String("CARTAO_DEBITO");
}

// The field is read as a double and printed with four decimals, the scale of TDecimal, before
// parsing, so binary noise such as 0.30000000000000004 arrives as 0.3000. An absent or null field
// is zero.
TDecimal DecimalCampo(const TDataSet& ds, const QString& Campo)
{
    const TField* f = ds.FindField(Campo);
    if (!f || f->IsNull())
        return {};
    return TDecimal::DeTexto(QString::number(f->AsFloat(), 'f', 4)).value_or(TDecimal());
}

// Works in ten-thousandths and rounds halves away from zero on both sides: 1,2350 is 12350, plus
// 50 gives 12400, so 1,24; 1,2349 gives 12399, which drops to 12300, so 1,23; -1,2350 gives -1,24.
TDecimal ArredondarCentavos(TDecimal Valor)
{
    const qint64 d = Valor.Decimilesimos();
    const qint64 c = (d < 0 ? -d : d) + 50;
    return TDecimal::DeDecimilesimos((c - c % 100) * (d < 0 ? -1 : 1));
}

// Rounds first in decimal, so the double handed to FormatFloat already stands for whole cents and
// the mask has no half cent to decide.
QString FormatarDecimal(TDecimal Valor, const QString& Mascara)
{
    return FormatFloat(Mascara, double(ArredondarCentavos(Valor).Decimilesimos()) / 10000.0);
}

// ---- one title per installment ---------------------------------------------------------------------------------

void TServicoEfetivacaoComContas::Efetivar(int Caixa, int Carregamento, TDataSource& DsParcelas)
{
    EfetivarParcelas(Caixa, Carregamento, DsParcelas, true);
}

// The types' settling and desk marks are ignored on this path, but a cancelling type still
// produces an 'EX' title.
void TServicoEfetivacaoComContas::EfetivarSemBaixa(int Caixa, int Carregamento, TDataSource& DsParcelas)
{
    EfetivarParcelas(Caixa, Carregamento, DsParcelas, false);
}

// Copies every row the data set currently shows, so the caller has to have the mark filter on. The
// cursor is left at the end, and each later pass starts with First. Once copied, the list no
// longer depends on the cursor or the filter.
QList<TServicoEfetivacaoComContas::TParcela> TServicoEfetivacaoComContas::LerParcelas(TDataSet& ds) const
{
    QList<TParcela> lista;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TParcela p;
        p.Empresa = Inteiro(ds, "cprpgcprempparcod");
        // Conta is the code of the cpr record the installment belongs to; the account for the desk
        // movement is ContaGerencial, and the bank account is ContaCorrente.
        p.Conta = Inteiro(ds, "cprpgcprcod");
        p.Codigo = Inteiro(ds, "cprpgcod");
        p.TipoCobranca = Inteiro(ds, "cprpgtccod");
        p.Banco = Inteiro(ds, "cprpgbancod");
        p.Valor = DecimalCampo(ds, QStringLiteral("cprpgv"));
        p.Desconto = DecimalCampo(ds, QStringLiteral("cprpgdescv"));
        p.Vencimento = DataCampo(ds, "cprpgdvenc");
        p.VencimentoOriginal = DataCampo(ds, "cprpgdvenco");
        p.DataPagamento = DataCampo(ds, "cprpgdpag");
        p.Emissao = DataCampo(ds, "cprdemi");
        p.NumDoc = Texto(ds, "cprpgnumdoc");
        p.Agencia = Texto(ds, "cprpgag");
        p.ContaCorrente = Texto(ds, "cprpgcc");
        p.NossoNumero = Texto(ds, "cprpgnn");
        p.Parcela = Texto(ds, "cprpgparc");
        p.ArqRemessa = Texto(ds, "cprpg_arq_remessa");
        p.TipoConta = Texto(ds, "cprtipo");
        p.DocNum = Texto(ds, "cprdocnum");
        p.Devedor = Valor(ds, "cprdevparcod");
        p.Representante = Valor(ds, "cprrcaparcod");
        p.Carteira = Valor(ds, "cpr_cart_codigo");
        p.ContaGerencial = Valor(ds, "cpr_conta_id");
        p.CentroCusto = Valor(ds, "cpr_cc_id");
        lista.append(p);
    }
    return lista;
}

// Holds one type at a time: asking for another code overwrites the member behind the returned
// reference, so a caller must finish with one type, or copy its flags, before asking for the next.
// A run of rows of the same type costs one query.
const TServicoEfetivacaoComContas::TTipoCobranca& TServicoEfetivacaoComContas::LerTipoCobranca(int Codigo)
{
    if (Codigo == m_tc.Codigo)
        return m_tc;
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select tccod, tcbaidoc, tccancdoc, tclancx, "
                                                           "coalesce(trim(tctdoc), ''), coalesce(trim(tctipo), '') "
                                                           "from tc where tccod = :0"),
                                     {Codigo});
    // Reset before reading, so a code without a row in tc does not inherit the marks of the
    // previous type.
    m_tc = TTipoCobranca{};
    m_tc.Codigo = Codigo;
    if (r.rows()) {
        m_tc.Baixa = r.text(0, 1).trimmed() == QLatin1String("S");
        m_tc.Cancela = r.text(0, 2).trimmed() == QLatin1String("S");
        m_tc.LancaCaixa = r.text(0, 3).trimmed() == QLatin1String("S");
        m_tc.TDoc = r.text(0, 4);
        m_tc.Cartao = TipoCobrancaCartao(r.text(0, 5));
    }
    return m_tc;
}

// Every marked installment's invoice, not only the one under the cursor: an invoice whose return credit is still
// to use is finalised with payment documents.
void TServicoEfetivacaoComContas::ValidarCreditoDevolucao(const QList<TParcela>& Parcelas)
{
    QList<std::pair<int, int>> vistas;
    for (const TParcela& p : Parcelas) {
        const std::pair<int, int> conta{p.Empresa, p.Conta};
        if (vistas.contains(conta))
            continue;
        vistas.append(conta);
        // A record without invoice is kept out by the join and by cprnfcod > 0, so it yields no
        // row and a credit of zero, which passes.
        const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select nfvlcreddevol from cpr join nf on nfcod = cprnfcod "
                                                               "where cprcod = :0 and cprempparcod = :1 "
                                                               "and cprnfcod > 0"),
                                         {p.Conta, p.Empresa});
        const TDecimal credito = r.rows() ? TDecimal::DeTexto(r.text(0, 0)).value_or(TDecimal()) : TDecimal();
        if (credito > TDecimal())
            Recusar(QStringLiteral("É necessário primeiramente fazer o desdobramento da devolução.\r\nValor Dev.:") +
                    FormatarDecimal(credito));
    }
}

// Walks the data set itself, not the copied list, because the Validar calls take the field
// objects. Only types whose tctdoc is 'CH' need the cheque's data.
void TServicoEfetivacaoComContas::ValidarCheques(TDataSet& ds)
{
    for (ds.First(); !ds.Eof(); ds.Next()) {
        if (LerTipoCobranca(ds[u"cprpgtccod"].AsInteger()).TDoc != QLatin1String("CH"))
            continue;
        Validar::NaoNuloMaiorQueZero(ds[u"cprpgbancod"], QStringLiteral("Informe o Banco."));
        Validar::Preenchido(ds[u"cprpgag"], QStringLiteral("Informe a Agência."));
        Validar::Preenchido(ds[u"cprpgcc"], QStringLiteral("Informe a Conta Corrente."));
        Validar::Preenchido(ds[u"cprpgnumdoc"], QStringLiteral("Informe o número do cheque."));
    }
}

// The marked installments locked in key order (two workstations never wait on each other crosswise) and read once
// locked: one finalised or cancelled meanwhile refuses the whole call.
void TServicoEfetivacaoComContas::TravarParcelas(const QList<TParcela>& Parcelas)
{
    QList<std::tuple<int, int, int>> chaves;
    for (const TParcela& p : Parcelas)
        chaves.append({p.Empresa, p.Conta, p.Codigo});
    // Tuples compare by company, then record, then installment: of (1, 9, 2) and (1, 5, 1), the
    // second is locked first.
    std::sort(chaves.begin(), chaves.end());
    for (const auto& [empresa, conta, codigo] : chaves) {
        const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select cprpgsta, coalesce(cprpgparc, '') from cprpg "
                                                               "where cprpgcprempparcod = :0 and cprpgcprcod = :1 "
                                                               "and cprpgcod = :2 for update"),
                                         {empresa, conta, codigo});
        // A row that vanished is refused like one that left 'A'. The message names the installment
        // by cprpgparc when that is filled, otherwise by its code.
        if (r.rows() == 0 || r.text(0, 0).trimmed() != QLatin1String("A"))
            Recusar(QStringLiteral("A parcela %1 (conta %2) não está mais em aberto: foi efetivada ou cancelada por "
                                   "outro usuário.\r\nSelecione as parcelas novamente.")
                        .arg(r.rows() && !r.text(0, 1).isEmpty() ? r.text(0, 1) : QString::number(codigo))
                        .arg(conta));
    }
}

void TServicoEfetivacaoComContas::EfetivarParcelas(int Caixa, int Carregamento, TDataSource& DsParcelas, bool Baixar)
{
    if (Caixa <= 0)
        Recusar(QStringLiteral("Informe o Caixa para Efetivação"));
    // These members feed GerarDocumentoParcela and LancarMovimentoCaixa, which take neither desk
    // nor time as parameters. The data source is kept as a pointer to the caller's object.
    this->Caixa = Caixa;
    this->Carregamento = Carregamento;
    this->DsParcelas = &DsParcelas;
    Data = LerDataServidor();
    ValidarCaixaAberto(Banco, Caixa, Data);

    TDataSet& ds = DataSetDe(DsParcelas);
    TSelecaoMarcada selecao(ds);
    // With the filter on, empty means nothing is marked; the call then ends without a message and
    // without writing.
    if (ds.IsEmpty())
        return;
    const QList<TParcela> parcelas = LerParcelas(ds);
    if (Tipo == TTipoEfetivacao::NF)
        ValidarCreditoDevolucao(parcelas);
    if (Tipo != TTipoEfetivacao::SE)
        ValidarCheques(ds);

    TServicoMarcarComoEfetivada marcar(Banco);
    // The list was read before the transaction, so TravarParcelas must come first: nothing may be
    // written for an installment that has since left 'A'.
    TControleTransacao::Executar(Banco, [&] {
        TravarParcelas(parcelas);
        for (const TParcela& p : parcelas) {
            const TTipoCobranca& tc = LerTipoCobranca(p.TipoCobranca);
            const bool baixar = Baixar && tc.Baixa;
            const bool caixa = Baixar && tc.LancaCaixa;
            const bool cancelar = tc.Cancela;
            // An installment already linked to a title in cde gets no second one, but it still
            // goes to 'E' below.
            const pg::Result ligado = ExecutarSQL(Banco, QStringLiteral("select 1 from cde "
                                                                        "where cdecprpgcprempparcod = :0 "
                                                                        "and cdecprpgcprcod = :1 "
                                                                        "and cdecprpgcod = :2 limit 1"),
                                                  {p.Empresa, p.Conta, p.Codigo});
            if (ligado.rows() == 0) {
                // The masking is done on a copy, so the list keeps the number as read. From here
                // on the title and its movement see only the last digits of a card.
                TParcela titulo = p;
                if (tc.Cartao)
                    titulo.NumDoc = MascararNumeroCartao(titulo.NumDoc);
                GerarDocumentoParcela(titulo, baixar, caixa, cancelar);
            }
            ExecutarSQL(Banco, QStringLiteral("update cprpg set cprpgsta='E' where cprpgcprempparcod=:0 "
                                              "and cprpgcprcod=:1 and cprpgcod=:2"),
                        {p.Empresa, p.Conta, p.Codigo});
            // Called after the update, on the same connection, so the installment at hand already
            // reads 'E' in whatever it looks at. It runs once per installment, also when several
            // share a record.
            marcar.MarcarSeSemParcelasAbertas(Tipo, p.Conta, p.Empresa, Data);
        }
    });
}

// Builds the title from the installment and takes its code from LancarTitulo. The caller has
// already combined the flags with the type's marks; here cancelling outranks settling, so a type
// with both gives an 'EX' title without settlement date or desk movement.
void TServicoEfetivacaoComContas::GerarDocumentoParcela(const TParcela& P, bool Baixar, bool LancarCaixa,
                                                        bool Cancelar)
{
    const int usuario = Sessao().Usuario;
    TNovoTitulo t;
    t.Empresa = P.Empresa;
    t.Status = Cancelar ? QStringLiteral("EX") : Baixar ? QStringLiteral("BA") : QStringLiteral("LA");
    t.Data = Data;
    t.Usuario = usuario;
    t.Parcelas = {{P.Empresa, P.Conta, P.Codigo}};
    // The optional texts go in as null when blank, while a null doc_cart_codigo falls back to 1.
    // Both docdemi and doc_d_competencia take the record's cprdemi.
    t.Colunas = {{QStringLiteral("doctipo"), P.TipoConta},
                 {QStringLiteral("docdvenc"), P.Vencimento},
                 {QStringLiteral("docv"), P.Valor.Texto()},
                 {QStringLiteral("doctccod"), OuNulo(P.TipoCobranca)},
                 {QStringLiteral("docnum"), OuNulo(P.NumDoc)},
                 {QStringLiteral("docag"), OuNulo(P.Agencia)},
                 {QStringLiteral("doccc"), OuNulo(P.ContaCorrente)},
                 {QStringLiteral("docdlan"), Data},
                 {QStringLiteral("docdevparcod"), P.Devedor},
                 {QStringLiteral("docdsta"), Data},
                 {QStringLiteral("docdvenco"), P.VencimentoOriginal},
                 {QStringLiteral("docfunparcod"), usuario},
                 {QStringLiteral("docrcaparcod"), P.Representante},
                 {QStringLiteral("docnn"), OuNulo(P.NossoNumero)},
                 {QStringLiteral("doc_d_competencia"), P.Emissao},
                 {QStringLiteral("doc_cart_codigo"), P.Carteira.isNull() ? QVariant(1) : P.Carteira},
                 {QStringLiteral("doc_conta_id"), P.ContaGerencial},
                 {QStringLiteral("doc_cc_id"), P.CentroCusto},
                 {QStringLiteral("doc_notafiscal"), OuNulo(P.DocNum)},
                 {QStringLiteral("doc_arq_remessa"), OuNulo(P.ArqRemessa)},
                 {QStringLiteral("docdemi"), P.Emissao},
                 {QStringLiteral("doc_cx_ef"), Caixa},
                 {QStringLiteral("docefetcxcod"), Caixa},
                 {QStringLiteral("docefetusuparcod"), usuario},
                 {QStringLiteral("docefetdt"), Data},
                 {QStringLiteral("docdonocxcod"), Caixa},
                 {QStringLiteral("docdonousuparcod"), usuario},
                 {QStringLiteral("docdonodt"), Data},
                 {QStringLiteral("doccarcod"), Carregamento},
                 {QStringLiteral("docparc"), OuNulo(P.Parcela)},
                 {QStringLiteral("docdesc"), P.Desconto.Texto()},
                 {QStringLiteral("docbancod"), OuNulo(P.Banco)}};
    if (!Cancelar && Baixar) {
        t.Colunas.insert(QStringLiteral("docdbai"), Data.date());
        t.Colunas.insert(QStringLiteral("docdpag"), Data.date());
    }
    const int codigo = LancarTitulo(Banco, t);
    // The movement needs the title's code and so follows the insert. Its reconciliation date is
    // the installment's own payment date, not the day of the call; the documents' route passes the
    // day instead.
    if (!Cancelar && Baixar && LancarCaixa)
        LancarMovimentoCaixa(P.Empresa, codigo, P.ContaGerencial, P.CentroCusto, P.NumDoc, QLatin1Char('C'), P.Valor,
                             P.DataPagamento);
}

// Shared by both routes. A null account or cost centre becomes 0, and a null date becomes an
// invalid QDate, since QVariant converts null that way.
void TServicoEfetivacaoComContas::LancarMovimentoCaixa(int Empresa, int Documento, const QVariant& Conta,
                                                       const QVariant& CentroCusto, const QString& NumDoc, QChar Tipo,
                                                       TDecimal Valor, const QVariant& DataConciliacao)
{
    TMovimentoCaixa m;
    m.Empresa = Empresa;
    m.Caixa = Caixa;
    m.Tipo = TipoMovimentoCaixa(Banco, QStringLiteral("EF"));
    m.Usuario = Sessao().Usuario;
    m.NumeroDocumento = NumDoc;
    m.Direcao = Tipo;
    m.Valor = Valor;
    m.Conta = Conta.toInt();
    m.CentroCusto = CentroCusto.toInt();
    m.Titulo = Documento;
    m.Conciliacao = DataConciliacao.toDate();
    m.Data = Data;
    m.Carregamento = 0;
    m.ObservacaoHistorico = QStringLiteral("Movimento referente a Efetivacao de Titulo.");
    m.HistoricoFechado = true;
    // The qualification is required: inside the class the bare name finds this member, which has
    // other parameters, and not the namespace's function.
    const int codigo = tavoren::LancarMovimentoCaixa(Banco, m);
    ExecutarSQL(Banco, QStringLiteral("update doc set doccxmvcod =:0  where doccod =:1 and docempparcod =:2"),
                {codigo, Documento, Empresa});
}

// ---- payment documents -----------------------------------------------------------------------------------------

void TServicoEfetivacaoComContas::EfetivarComDocumentos(int Caixa, int Carregamento, TDataSource& DsParcelas,
                                                        TDataSource& DsDocumentos)
{
    if (Caixa <= 0)
        Recusar(QStringLiteral("Informe o Caixa para Efetivação"));
    TDataSet& parcelas = DataSetDe(DsParcelas);
    TDataSet& documentos = DataSetDe(DsDocumentos);
    // A row still being typed is posted first, otherwise its last edits would be absent from the
    // totals and from the titles.
    if (documentos.IsEditing())
        documentos.Post();
    TControlesDesligados controles(documentos);
    TSelecaoMarcada selecao(parcelas);
    const QList<TParcela> lista = LerParcelas(parcelas);
    // Without a load only the installments of one invoice that is on no load (paid on the spot at a counter).
    if (Carregamento <= 0 && !NotaUnicaSemCarregamento(lista))
        Recusar(QStringLiteral("Informe o Carregamento da Efetivação"));
    this->Caixa = Caixa;
    this->Carregamento = Carregamento;
    this->DsParcelas = &DsParcelas;
    this->DsDocumentos = &DsDocumentos;
    Data = LerDataServidor();
    // The documents post cash movements too: never into a closed day.
    ValidarCaixaAberto(Banco, Caixa, Data);

    // Both emptiness checks must precede the transaction: lista.last() below may only be called on
    // a list with rows.
    Validar::DataSetNaoVazio(parcelas, QStringLiteral("Selecione pelo menos uma parcela para efetivar"));
    Validar::DataSetNaoVazio(documentos, QStringLiteral("Informe pelo menos uma parcela para Renegociação"));
    ConferirTotais(parcelas, documentos);
    ValidarDocumentos(documentos);

    // Inside, the order carries the data: PrepararDocumentos gives each row its code and status
    // and returns the sum of the 'DC' documents, the movements then need those codes, and the
    // invoice's credit is lowered last. A refusal at any step undoes the titles already written.
    TControleTransacao::Executar(Banco, [&] {
        TravarParcelas(lista);
        const TDecimal devolucao = PrepararDocumentos(documentos, lista);
        GerarMovimentosDocumentos(documentos, lista.last());
        MarcarParcelasEfetivadas(lista);
        if (Tipo == TTipoEfetivacao::NF && devolucao > TDecimal())
            AbaterCreditoDevolucao(lista.last(), devolucao);
    });
    documentos.CommitUpdates();
}

// True when the installments come from exactly one invoice and that invoice is on no load. Records
// without invoice count as invoice 0, so mixing them with an invoice gives two distinct values,
// and having only them fails the test above 0. An empty list is not accepted.
bool TServicoEfetivacaoComContas::NotaUnicaSemCarregamento(const QList<TParcela>& Parcelas)
{
    if (Tipo != TTipoEfetivacao::NF || Parcelas.isEmpty())
        return false;
    QStringList empresas, contas;
    for (const TParcela& p : Parcelas) {
        empresas << QString::number(p.Empresa);
        contas << QString::number(p.Conta);
    }
    // The two arrays are unnested side by side and have equal length, so each company stays with
    // its record: {1,1} and {50,51} ask for (1,50) and (1,51). The aggregates give one row even
    // when nothing matches, with a count of 0, so row 0 can be read without a check.
    const pg::Result r = ExecutarSQL(
        Banco, QStringLiteral("select count(distinct coalesce(cprnfcod, 0)), min(coalesce(cprnfcod, 0)), "
                              "bool_or(coalesce(nfcarcod, 0) > 0) "
                              "from cpr left join nf on nfcod = cprnfcod "
                              "where (cprempparcod, cprcod) in "
                              "(select unnest(cast(:0 as int[])), unnest(cast(:1 as int[])))"),
        {QStringLiteral("{") + empresas.join(u',') + QLatin1Char('}'),
         QStringLiteral("{") + contas.join(u',') + QLatin1Char('}')});
    return r.text(0, 0) == QLatin1String("1") && r.text(0, 1).toInt() > 0 && r.text(0, 2) == QLatin1String("f");
}

void TServicoEfetivacaoComContas::AvalizarTitulos(int Empresa, const QList<int>& Titulos, int Avalista)
{
    for (int titulo : Titulos)
        ExecutarSQL(Banco, QStringLiteral("update doc set docavalistaparcod = :0 where docempparcod = :1 "
                                          "and doccod = :2"),
                    {Avalista, Empresa, titulo});
}

// The documents pay docv + docdesc - doctroco - doclanccredcli + docbaicredcli of the installments; both totals
// are compared to the cent.
void TServicoEfetivacaoComContas::ConferirTotais(TDataSet& Parcelas, TDataSet& Documentos)
{
    // Installments are rounded one by one, documents only as a sum. A marked 100,00 is met by docv
    // 110,00 less doctroco 10,00, by docv 95,00 plus docdesc 5,00, or by docv 80,00 plus
    // docbaicredcli 20,00.
    TDecimal parcelas, documentos;
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next())
        parcelas = parcelas + ArredondarCentavos(DecimalCampo(Parcelas, QStringLiteral("cprpgv")));
    for (Documentos.First(); !Documentos.Eof(); Documentos.Next())
        documentos = documentos + DecimalCampo(Documentos, QStringLiteral("docv")) +
                     DecimalCampo(Documentos, QStringLiteral("docdesc")) -
                     DecimalCampo(Documentos, QStringLiteral("doctroco")) -
                     DecimalCampo(Documentos, QStringLiteral("doclanccredcli")) +
                     DecimalCampo(Documentos, QStringLiteral("docbaicredcli"));
    if (ArredondarCentavos(parcelas) != ArredondarCentavos(documentos))
        Recusar(QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."
                               "Soma Títulos a Efetivar: ") +
                FormatarDecimal(parcelas) + QStringLiteral("\r\nSoma Documentos        : ") +
                FormatarDecimal(documentos));
}

// Runs before any code is drawn or row changed, so a refusal here leaves the documents as typed.
// Account and cost centre are demanded of each document, the bank data only where the type's
// tctdoc is 'CH'.
void TServicoEfetivacaoComContas::ValidarDocumentos(TDataSet& Documentos)
{
    for (Documentos.First(); !Documentos.Eof(); Documentos.Next()) {
        Validar::NaoNulo(Documentos[u"docdvenc"], QStringLiteral("Informe a data de vencimento"));
        Validar::NaoNuloMaiorQueZero(Documentos[u"doctccod"], QStringLiteral("Informe o Tipo de Cobrança"));
        if (LerTipoCobranca(Documentos[u"doctccod"].AsInteger()).TDoc == QLatin1String("CH")) {
            Validar::Preenchido(Documentos[u"docnum"], QStringLiteral("Informe o Documento"));
            Validar::NaoNuloMaiorQueZero(Documentos[u"docbancod"], QStringLiteral("Informe o Banco"));
            Validar::Preenchido(Documentos[u"docag"], QStringLiteral("Informe a Agência"));
            Validar::Preenchido(Documentos[u"doccc"], QStringLiteral("Informe a Conta Corrente"));
        }
        Validar::NaoNuloMaiorQueZero(Documentos[u"doc_conta_id"], QStringLiteral("Informe a Conta"));
        Validar::NaoNuloMaiorQueZero(Documentos[u"doc_cc_id"], QStringLiteral("Informe o Centro de Custos"));
    }
}

// Completes each document row and writes its title in the same pass, while the row is in edit:
// InserirDocumento reads the current row, so its columns have to be set before that call. Returns
// the docv total of the 'DC' documents, which the caller takes off the invoice's credit.
TDecimal TServicoEfetivacaoComContas::PrepararDocumentos(TDataSet& Documentos, const QList<TParcela>& Parcelas)
{
    TDecimal devolucao;
    const int usuario = Sessao().Usuario;
    for (Documentos.First(); !Documentos.Eof(); Documentos.Next()) {
        const TTipoCobranca& tc = LerTipoCobranca(Documentos[u"doctccod"].AsInteger());
        Documentos.Edit();
        // The code is set on the row because the title, the credit rows and the later movements
        // read it from there.
        Documentos[u"doccod"].SetAsInteger(NovoCodigoTitulo(Banco));
        Documentos[u"docdvenco"].SetValue(Documentos[u"docdvenc"].Value());
        Documentos[u"doc_cx_ef"].SetAsInteger(Caixa);
        Documentos[u"docefetcxcod"].SetAsInteger(Caixa);
        Documentos[u"docefetusuparcod"].SetAsInteger(usuario);
        Documentos[u"docefetdt"].SetAsDateTime(Data);
        Documentos[u"docdonocxcod"].SetAsInteger(Caixa);
        Documentos[u"docdonousuparcod"].SetAsInteger(usuario);
        Documentos[u"docdonodt"].SetAsDateTime(Data);
        Documentos[u"doccarcod"].SetAsInteger(Carregamento);
        if (tc.Cartao)
            Documentos[u"docnum"].SetAsString(MascararNumeroCartao(Documentos[u"docnum"].AsString()));
        // Cancelling is asked before settling, as in the installment route, so a type with both
        // marks gives 'EX' and the settlement dates are not set here.
        if (tc.Cancela) {
            Documentos[u"docsta"].SetAsString(QStringLiteral("EX"));
            Documentos[u"docdsta"].SetAsDateTime(Data);
        } else if (tc.Baixa) {
            Documentos[u"docdpag"].SetAsDateTime(Data);
            Documentos[u"docdbai"].SetAsDateTime(Data);
            Documentos[u"docsta"].SetAsString(QStringLiteral("BA"));
            Documentos[u"docdsta"].SetAsDateTime(Data);
        }
        // Fills in only a blank status; one already on the row is kept when the type neither
        // cancels nor settles.
        if (Documentos[u"docsta"].AsString().trimmed().isEmpty())
            Documentos[u"docsta"].SetAsString(QStringLiteral("LA"));
        InserirDocumento(Documentos, Parcelas);
        // Both credit steps come after the title, whose code their clicred rows carry. Launching
        // goes first, so it already counts when the same customer's credit is used.
        if (DecimalCampo(Documentos, QStringLiteral("doclanccredcli")) > TDecimal())
            LancarCreditoCliente(Documentos);
        if (DecimalCampo(Documentos, QStringLiteral("docbaicredcli")) > TDecimal())
            BaixarCreditoCliente(Documentos);
        if (Documentos[u"tctdoc"].AsString().trimmed() == QLatin1String("DC"))
            devolucao = devolucao + DecimalCampo(Documentos, QStringLiteral("docv"));
        Documentos.Post();
    }
    return devolucao;
}

// The title of the current document row, every column the screen and the service set, paying every marked
// installment.
void TServicoEfetivacaoComContas::InserirDocumento(TDataSet& D, const QList<TParcela>& Parcelas)
{
    // This list decides what reaches doc from the row: a column not named here is dropped, and one
    // absent from the data set is passed over. Company, code and status are not in it because they
    // travel in their own members of TNovoTitulo.
    static const char* const colunas[] = {
        "doctipo", "docdvenc", "docv", "docdesc", "doctccod", "docnum",
        "docbancod", "docag", "doccc", "docdlan", "docdpag", "docdbai", "docdevparcod", "docdsta", "docjuros",
        "docdvenco", "docfunparcod", "docrcaparcod", "docnn", "docdescb", "docjurosb", "doc_d_competencia",
        "doc_cart_codigo", "doc_conta_id", "doc_notafiscal", "doc_arq_remessa", "docdemi", "doc_cc_id", "doc_cx_ef",
        "docefetcxcod", "docefetusuparcod", "docefetdt", "docdonocxcod", "docdonousuparcod", "docdonodt",
        "doccarcod", "docparc", "doctroco", "doclanccredcli", "docbaicredcli", "docavalistaparcod"};
    static const QStringList decimais = {"docv",      "docdesc",   "docjuros", "docdescb",      "docjurosb",
                                         "doctroco",  "doclanccredcli",        "docbaicredcli"};
    // Date columns lose their time here; docdpag and docdbai, set from Data a moment before, go
    // out as the day alone. Timestamps such as docdsta and docefetdt are not listed and pass as
    // they are.
    static const QStringList datas = {"docdvenc", "docdpag", "docdbai", "docdvenco", "doc_d_competencia", "docdemi"};
    TNovoTitulo t;
    t.Empresa = D[u"docempparcod"].AsInteger();
    t.Codigo = D[u"doccod"].AsInteger();
    t.Status = D[u"docsta"].AsString().trimmed();
    t.Data = Data;
    t.Usuario = Sessao().Usuario;
    for (const TParcela& p : Parcelas)
        t.Parcelas.append({p.Empresa, p.Conta, p.Codigo});
    for (const char* c : colunas) {
        const QString nome = QString::fromLatin1(c);
        const TField* f = D.FindField(nome);
        if (!f || f->IsNull())
            continue;
        if (decimais.contains(nome))
            t.Colunas.insert(nome, DecimalCampo(D, nome).Texto());
        else if (datas.contains(nome))
            t.Colunas.insert(nome, f->AsDateTime().date());
        else if (f->IsText())
            t.Colunas.insert(nome, f->AsString());
        else
            t.Colunas.insert(nome, f->Value());
    }
    LancarTitulo(Banco, t);
}

// Credit put on the customer's balance by this document.
void TServicoEfetivacaoComContas::LancarCreditoCliente(TDataSet& D)
{
    const TDecimal valor = DecimalCampo(D, QStringLiteral("doclanccredcli"));
    const int cliente = D[u"docdevparcod"].AsInteger();
    // Refuses when there is no such customer, before a ledger row could be written for a balance
    // that did not move.
    if (!CreditarCliente(Banco, cliente, valor.Texto()))
        Recusar(QStringLiteral("Cliente %1 não encontrado para lançar o crédito.").arg(cliente));
    ExecutarSQL(Banco, QStringLiteral("insert into clicred (clicredcod, clicredcliparcod, clicredv, clicreddlanc, "
                                      "clicredfunparcod, clicredtipo, clicredobs, clicreddoccod) "
                                      "values (nextval('seq_clicred'),:0,:1,:2,:3,:4,:5,:6)"),
                {cliente, valor.Texto(), Data, Sessao().Usuario, QStringLiteral("C"),
                 QStringLiteral("LANÇAMENTO EFETUADO NA EFETIVAÇÃO"), D[u"doccod"].AsInteger()});
}

// Credit used as payment: taken from the balance only when the balance covers it, in one statement, so two
// workstations spending one credit never take the balance below zero.
void TServicoEfetivacaoComContas::BaixarCreditoCliente(TDataSet& D)
{
    const TDecimal valor = DecimalCampo(D, QStringLiteral("docbaicredcli"));
    const int cliente = D[u"docdevparcod"].AsInteger();
    // The balance is read only after the debit failed, for the message; it takes no part in the
    // decision.
    if (!DebitarCreditoCliente(Banco, cliente, valor.Texto())) {
        const QString saldo = ExecutarSQL(Banco, QStringLiteral("select coalesce(clicred, 0) from cli "
                                                                "where cliparcod = :0"),
                                          {cliente})
                                  .text(0, 0);
        Recusar(QStringLiteral("Crédito insuficiente para esse cliente. \r\nSaldo disponível: ") +
                FormatarDecimal(TDecimal::DeTexto(saldo).value_or(TDecimal())) +
                QStringLiteral("\r\nValor utilizado : ") + FormatarDecimal(valor));
    }
    ExecutarSQL(Banco, QStringLiteral("insert into clicred (clicredcod, clicredcliparcod, clicredv, clicreddlanc, "
                                      "clicredfunparcod, clicredtipo, clicredobs, clicreddoccod) "
                                      "values (nextval('seq_clicred'),:0,:1,:2,:3,:4,:5,:6)"),
                {cliente, valor.Texto(), Data, Sessao().Usuario, QStringLiteral("D"),
                 QStringLiteral("LANÇAMENTO EFETUADO NA EFETIVAÇÃO"), D[u"doccod"].AsInteger()});
}

// Account and cost centre come from the record of the last installment and serve all documents;
// the change account comes from the company's conf row.
void TServicoEfetivacaoComContas::GerarMovimentosDocumentos(TDataSet& Documentos, const TParcela& Ultima)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select cpr_conta_id, cpr_cc_id, "
                                                           "(select confcontatroco from conf where confempparcod = :0) "
                                                           "from cpr where cprempparcod=:1 and cprcod=:2 limit 1"),
                                     {Ultima.Empresa, Ultima.Empresa, Ultima.Conta});
    // No row and a null column both give a null variant, which LancarMovimentoCaixa turns into 0.
    const auto coluna = [&r](int c) { return r.rows() && !r.isNull(0, c) ? QVariant(r.text(0, c).toInt()) : QVariant(); };
    const QVariant conta = coluna(0), centro = coluna(1), troco = coluna(2);
    for (Documentos.First(); !Documentos.Eof(); Documentos.Next()) {
        const TTipoCobranca& tc = LerTipoCobranca(Documentos[u"doctccod"].AsInteger());
        const int empresa = Documentos[u"docempparcod"].AsInteger();
        const int codigo = Documentos[u"doccod"].AsInteger();
        const QString numero = Documentos[u"docnum"].AsString();
        const TDecimal trocado = DecimalCampo(Documentos, QStringLiteral("doctroco"));
        // Money in and change out are two movements: docv 120,00 with doctroco 20,00 posts 'D'
        // 20,00 and 'C' 120,00, a net 100,00, the figure ConferirTotais compared. When both are
        // posted the 'C' one comes last, so doccxmvcod ends up pointing to it.
        if (trocado > TDecimal())
            LancarMovimentoCaixa(empresa, codigo, troco, centro, numero, QLatin1Char('D'), trocado, Data.date());
        // A cancelled title moved no money, whatever the type says of settling.
        if (tc.Baixa && tc.LancaCaixa && !tc.Cancela)
            LancarMovimentoCaixa(empresa, codigo, conta, centro, numero, QLatin1Char('C'),
                                 DecimalCampo(Documentos, QStringLiteral("docv")), Data.date());
    }
}

void TServicoEfetivacaoComContas::MarcarParcelasEfetivadas(const QList<TParcela>& Parcelas)
{
    TServicoMarcarComoEfetivada marcar(Banco);
    for (const TParcela& p : Parcelas) {
        ExecutarSQL(Banco, QStringLiteral("update cprpg set cprpgsta='E' where cprpgcprempparcod=:0 "
                                          "and cprpgcprcod=:1 and cprpgcod=:2"),
                    {p.Empresa, p.Conta, p.Codigo});
        marcar.MarcarSeSemParcelasAbertas(Tipo, p.Conta, p.Empresa, Data);
    }
}

// The invoice's return credit is lowered only where it covers the "DC" documents, in one statement; otherwise the
// whole finalisation is refused.
void TServicoEfetivacaoComContas::AbaterCreditoDevolucao(const TParcela& Ultima, TDecimal Total)
{
    const int nota = ExecutarSQL(Banco, QStringLiteral("select coalesce(cprnfcod, 0) from cpr where cprcod =:0 "
                                                       "and cprempparcod =:1 "),
                                 {Ultima.Conta, Ultima.Empresa})
                         .text(0, 0)
                         .toInt();
    // With 50,00 left, 50,00 passes and leaves 0,00, while 50,01 changes no row. A null credit
    // fails the comparison as well and is refused.
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("update nf set nfvlcreddevol = nfvlcreddevol - :0 "
                                                           "where nfcod = :1 and nfvlcreddevol >= :2"),
                                     {Total.Texto(), nota, Total.Texto()});
    if (r.commandTuples() == QLatin1String("0")) {
        const QString saldo = ExecutarSQL(Banco, QStringLiteral("select coalesce(nfvlcreddevol, 0) from nf "
                                                                "where nfcod = :0"),
                                          {nota})
                                  .text(0, 0);
        Recusar(QStringLiteral("Saldo para devolução insuficiente.\r\nSaldo disponível: ") +
                FormatarDecimal(TDecimal::DeTexto(saldo).value_or(TDecimal())) +
                QStringLiteral("\r\nValor Lançado   : ") + FormatarDecimal(Total));
    }
}

// ---- the data sets' statements ---------------------------------------------------------------------------------

QString SQLParcelasEfetivacao(TTipoEfetivacao Tipo, const QList<int>& Codigos)
{
    const TFonteEfetivacao& f = FonteEfetivacao(Tipo);
    // Starting from 0 keeps the SQL valid for an empty list, as "in (0)"; codes 7 and 9 give "in
    // (0,7,9)".
    QString lista = QStringLiteral("0");
    for (int c : Codigos)
        lista += QLatin1Char(',') + QString::number(c);
    // The five-value arg replaces the markers in one pass, both places of %2 included. Columns
    // read by LerParcelas have to stay in this list, because its field helpers take an absent one
    // for null, blank or 0 without complaint.
    return QStringLiteral(
               "select cast('' as varchar(1)) as \"check\", cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgtccod, "
               "cprpgv, cprpgdescv, cprpgdvenc, cprpgdvenco, cprpgnumdoc, cprpgbancod, cprpgag, cprpgcc, cprpgnn, "
               "cprpgparc, cprpg_arq_remessa, cprpgdpag, cprtipo, cprdevparcod, cprrcaparcod, cprdemi, cprdocnum, "
               "cpr_cart_codigo, cpr_conta_id, cpr_cc_id, tctdoc, "
               "cast(cprdocnum || '-' || coalesce(cprdocserie, '') || '/' || cprpgcod as varchar(60)) as parcela, "
               "cprpg_d_competencia, cast(cpr_notafiscal as varchar(60)) as cpr_notafiscal, cprpgsta, "
               "cprpgfunparcod, tcdes, pardes as devdes, parfan as devfan, conta_descricao as contades, "
               "cc_descricao as ccdes, bandes "
               "from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
               "join %1 s on s.%2 = cpr.%3 and s.%4 = cprempparcod "
               "left join tc on tccod = cprpgtccod left join par on parcod = cprdevparcod "
               "left join conta on conta_id = cpr_conta_id left join centro_custo on cc_id = cpr_cc_id "
               "left join ban on bancod = cprpgbancod "
               "where cprpgsta = 'A' and s.%2 in (%5) order by cprdocnum, cprpgdvenc, cprpgcprcod, cprpgcod")
        .arg(f.Tabela, f.Chave, f.LigacaoConta, f.Empresa, lista);
}

QString SQLDocumentosEfetivacao()
{
    // The columns must cover those InserirDocumento copies, since it passes over absent ones. The
    // blank ones at the end are working columns that it does not copy; tctdoc among them is what
    // marks a 'DC' document in PrepararDocumentos.
    return QStringLiteral(
        "select docempparcod, doccod, doctipo, docsta, docdvenc, docv, docdesc, doctccod, docnum, docbancod, docag, "
        "doccc, docdlan, docdpag, docdbai, docdevparcod, docdsta, docjuros, docdvenco, docfunparcod, docrcaparcod, "
        "docnn, docdescb, docjurosb, doc_d_competencia, doc_cart_codigo, doc_conta_id, doc_notafiscal, "
        "doc_arq_remessa, docdemi, doc_cc_id, doc_cx_ef, docefetcxcod, docefetusuparcod, docefetdt, docdonocxcod, "
        "docdonousuparcod, docdonodt, doccarcod, docparc, doctroco, doclanccredcli, docbaicredcli, "
        "docavalistaparcod, cast('' as varchar(60)) as cobranca, cast('' as varchar(4)) as tctdoc, "
        "cast('' as varchar(60)) as banco, cast('' as varchar(254)) as conta, "
        "cast('' as varchar(254)) as centro_custo from doc where doccod = 0");
}

} // namespace tavoren
