/*
 * Supplies the shared behaviour of the two grids used to split receivable installments into
 * payment documents: code columns, search, display formats, copying an installment into a new
 * document, and the sums over the documents. The functions keep no state of their own; they attach
 * handlers to the grids and data sets passed in or compute from their rows. The handlers hold
 * references, so those data sets must outlive the grids they are tied to. Refusals end in Abort,
 * which callers are expected to let through as a silent cancellation.
 */
#include "GradesDesdobramento.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "registers/clients/ClienteConsultas.h"

#include <stdexcept>

namespace tavoren {

namespace {

// A name the data set doesn't have is passed over, so one list can serve queries with differing
// columns.
void FormatarMoeda(TDataSet& d, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        if (TField* f = d.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

} // namespace

TCodigosGrade* CodigosParcelas(TDBGrid* Grade, std::function<void()> AoEspaco)
{
    auto* c = new TCodigosGrade(Grade);
    c->AdicionarColuna(QStringLiteral("cprpgtccod"), Lookups::TipoCobranca, {QStringLiteral("tcdes")});
    c->AdicionarColuna(QStringLiteral("cpr_conta_id"), Lookups::ContaAtiva, {QStringLiteral("contades")});
    c->AdicionarColuna(QStringLiteral("cpr_cc_id"), Lookups::CentroCustoNivelMaximo, {QStringLiteral("ccdes")});
    c->AoEspaco = std::move(AoEspaco);
    return c;
}

TCodigosGrade* CodigosDocumentos(TDBGrid* Grade)
{
    auto* c = new TCodigosGrade(Grade);
    c->AdicionarColuna(QStringLiteral("doctccod"), Lookups::TipoCobranca, {QStringLiteral("cobranca")});
    c->AdicionarColuna(QStringLiteral("docbancod"), Lookups::Banco, {QStringLiteral("banco")});
    c->AdicionarColuna(QStringLiteral("doc_conta_id"), Lookups::ContaAtiva, {QStringLiteral("conta")});
    c->AdicionarColuna(QStringLiteral("doc_cc_id"), Lookups::CentroCustoNivelMaximo, {QStringLiteral("centro_custo")});
    return c;
}

TGridCustomizado* BuscaParcelas(TDBGrid* Grade)
{
    auto* b = new TGridCustomizado(Grade);
    b->TituloBusca = QStringLiteral("Busca de Parcelas");
    b->MensagemNaoEncontrado = QStringLiteral("Parcela não encontrada.");
    return b;
}

void PrepararParcelas(TDataSet& Parcelas)
{
    // Abort throws, which stops the operation before the data set changes. Code that needs to add
    // or remove installments has to do it through the query and not through Insert or Delete.
    Parcelas.BeforeInsert = [](TDataSet&) { Abort(); };
    Parcelas.BeforeDelete = [](TDataSet&) { Abort(); };
    Parcelas.DeclararDinheiro({"cprpgv", "cprpgdescv"});
}

void MostrarMarcadasAoDigitarDocumentos(TDBGrid* Documentos, TDataSet& Parcelas)
{
    // The current row's edit is closed before the filter goes on, because a mark still being
    // edited could otherwise be judged by its old value. The filter stays until the documents'
    // grid loses the focus; code that walks the installments in between sees the marked ones
    // alone.
    TEventosControle::De(Documentos)->OnEnter = [&Parcelas](QWidget*) {
        if (Parcelas.Active()) {
            Parcelas.CheckBrowseMode();
            Parcelas.SetFilter(QStringLiteral(" check = 'X' "));
            Parcelas.SetFiltered(true);
        }
    };
    TEventosControle::De(Documentos)->OnExit = [&Parcelas](QWidget*) {
        if (Parcelas.Active())
            Parcelas.SetFiltered(false);
    };
}

void PrepararCamposDocumentos(TDataSet& Documentos)
{
    FormatarMoeda(Documentos, {"docv", "doctroco", "doclanccredcli", "docbaicredcli", "docdesc"});
    // An empty date passes here, so that it can be cleared while typing; whether a date is
    // required is a matter for the checks at posting.
    Documentos[u"docdvenc"].OnValidate = [](TField& f) {
        if (!f.IsNull() && f.AsDateTime().date() < QDate(1900, 1, 1))
            throw std::runtime_error("Data de Vencimento não pode ser INFERIOR ao ano de 1900.");
    };
}

void ExigirParcelaMarcada(TDataSet& Parcelas)
{
    // The row under the cursor is what counts: marks on other rows aren't enough, as the new
    // document copies its debtor, account and dates from this one.
    if (!Parcelas.Active() || Parcelas.IsEmpty() || Parcelas[u"check"].AsString() != QLatin1String("X")) {
        MostrarMensagem(QStringLiteral("Indique o Parceiro padrão para a renegociação posicionando o cursor no registro "
                                       "desejado."),
                        8);
        Abort();
    }
}

void PreencherDocumentoDaParcela(TDataSet& D, TDataSet& p, const QDateTime& Agora)
{
    D[u"docempparcod"].SetValue(p[u"cprpgcprempparcod"].Value());
    D[u"doccod"].SetAsInteger(0);
    D[u"docsta"].SetAsString(QStringLiteral("LA"));
    D[u"docdsta"].SetAsDateTime(Agora);
    D[u"docdlan"].SetAsDateTime(Agora);
    D[u"docdemi"].SetValue(p[u"cprdemi"].Value());
    D[u"docdevparcod"].SetValue(p[u"cprdevparcod"].Value());
    D[u"docrcaparcod"].SetValue(p[u"cprrcaparcod"].Value());
    // Written as zeros and not left null, so later sums and the stored document have a number in
    // them.
    for (const char* c : {"docdesc", "docjuros", "docdescb", "docjurosb"})
        D[c].SetAsFloat(0);
    D[u"doc_conta_id"].SetValue(p[u"cpr_conta_id"].Value());
    D[u"conta"].SetAsString(p[u"contades"].AsString());
    D[u"doc_cc_id"].SetValue(p[u"cpr_cc_id"].Value());
    D[u"centro_custo"].SetAsString(p[u"ccdes"].AsString());
    D[u"doc_cart_codigo"].SetValue(p[u"cpr_cart_codigo"].Value());
    D[u"doc_notafiscal"].SetAsString(p[u"cpr_notafiscal"].AsString());
    D[u"docfunparcod"].SetAsInteger(Sessao().Usuario);
    D[u"docdvenc"].SetValue(p[u"cprpgdvenc"].Value());
    D[u"doc_d_competencia"].SetValue(p[u"cprpg_d_competencia"].Value());
}

QString PreencherCobrancaDocumento(TDataSet& Documento)
{
    const TTipoCobranca tc = LerTipoCobranca(Documento[u"doctccod"].AsInteger());
    Documento[u"cobranca"].SetAsString(tc.Descricao);
    Documento[u"tctdoc"].SetAsString(tc.Documento);
    return tc.Documento;
}

// The question is the last operand, so it appears just for a filled date earlier than Hoje;
// today's own date passes without it.
bool VencimentoConfirmado(TField& Vencimento, const QDate& Hoje, const QString& Anterior)
{
    if (Vencimento.IsNull() || Vencimento.AsDateTime().date() >= Hoje ||
        MostrarMensagem(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") +
                            Hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("). Continuar mesmo assim?"),
                        16) == mrYes)
        return true;
    Vencimento.SetAsString(Anterior);
    return false;
}

// A document of 100 with change 10, credit launched 20 and credit used 5 covers 100 - 10 - 20 + 5
// = 75. A closed data set gives 0 and a count of 0.
TDecimal CoberturaDocumentos(TDataSet& Documentos, int* Quantidade)
{
    int quantidade = 0;
    TDecimal total;
    if (Documentos.Active())
        Documentos.VisitarRegistros([&](bool) {
            ++quantidade;
            total = total + DecimalCampo(Documentos, QStringLiteral("docv")) -
                    DecimalCampo(Documentos, QStringLiteral("doctroco")) -
                    DecimalCampo(Documentos, QStringLiteral("doclanccredcli")) +
                    DecimalCampo(Documentos, QStringLiteral("docbaicredcli"));
        });
    if (Quantidade)
        *Quantidade = quantidade;
    return total;
}

TDecimal CreditoRestanteDocumentos(TDataSet& Documentos, TDataSet& Parcelas)
{
    int devedor = 0;
    TDecimal usado;
    if (Documentos.Active())
        Documentos.VisitarRegistros([&](bool) {
            // The first document that names a debtor decides for all of them, while the credit
            // used is summed over each row.
            if (!devedor)
                devedor = Documentos[u"docdevparcod"].AsInteger();
            usado = usado + DecimalCampo(Documentos, QStringLiteral("docbaicredcli"));
        });
    if (!devedor && Parcelas.Active() && !Parcelas.IsEmpty())
        devedor = Parcelas[u"cprdevparcod"].AsInteger();
    if (!devedor)
        return {};
    const QVariant credito = CreditoCliente(devedor);
    // The balance is read from its text to keep it decimal. A missing or unreadable balance counts
    // as 0, so the result can be negative: no balance and 30 used gives -30.
    return (credito.isNull() ? TDecimal() : TDecimal::DeTexto(credito.toString()).value_or(TDecimal())) - usado;
}

bool FecharComParcelasDaCarga(int Carga, int Empresa)
{
    // Without a load there is nothing to ask about, so the screen may close.
    if (Carga <= 0)
        return true;
    const bool abertas =
        ExisteRegistro(QStringLiteral("select 1 from cprpg join cpr on cprcod = cprpgcprcod "
                                      "and cprempparcod = cprpgcprempparcod and cprtipo in ('CRC','CRO') "
                                      "join nf on nfcod = cprnfcod and nfcarcod = :0 "
                                      "where cprpgsta = 'A' and cprempparcod = :1 limit 1"),
                       QVariantList{Carga, Empresa});
    // The question is put only when open installments were found; any answer but yes keeps the
    // screen open.
    return !abertas
           || MostrarMensagem(QStringLiteral("Carregamento ainda possui parcelas não efetivadas. Continuar mesmo assim?"),
                              tmConfirmacao)
                  == mrYes;
}

} // namespace tavoren
