// The goods entry's other documents (expenses) with their apportionment over the items, the installments of its
// payable, and the save's checks of both and of the header's totals against the items.
#include "UnFormNF.h"
#include "UnFormNFAjudantes.h"

#include "goods/services/UnConferenciaNotaEntrada.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/TotalColuna.h"

#include <QHash>
#include <QLabel>

#include <stdexcept>

namespace tavoren {

using namespace nfentrada;

namespace {

// Strict format: any text that is not a full dd/MM/yyyy date gives an invalid QDate rather than an
// error, so the code that stores or compares the result relies on DataValida having passed first.
QDate Data(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The date of the edit completed and written back; false (with the warning, the edit focused) when it is none.
bool DataValida(QLineEdit* e)
{
    // The completed text goes back into the edit before it is tested, because the callers read the
    // edit again through Data once this returns true.
    e->setText(CompletarData(e->text().trimmed()));
    if (!e->text().trimmed().isEmpty() && ValidarData(e->text()) && Data(e->text()).isValid())
        return true;
    if (e->text().trimmed().isEmpty())
        MostrarMensagem(QStringLiteral("A data está incorreta."), tmAdvertencia);
    e->setFocus();
    return false;
}

// Anything that cannot be read as an int gives 0: an empty edit, "12a", or a run of digits too
// long for an int. " 15 " gives 15.
int Inteiro(const QLineEdit* e)
{
    return SoDigitos(e->text().trimmed()) ? e->text().trimmed().toInt() : 0;
}

// Returns false in every case, so a check can warn, move the focus and refuse in one return
// statement. A null foco leaves the focus where it is.
bool Aviso(const QString& mensagem, QWidget* foco, int tipo = tmAdvertencia)
{
    MostrarMensagem(mensagem, tipo);
    if (foco)
        foco->setFocus();
    return false;
}

// An operation's value read once per distinct operation of the expenses: their rows share a few operations.
class TLeituraPorOperacao {
public:
    // Takes a plain function pointer, so a lambda with captures does not fit. The cache lives as
    // long as the object; the methods below build a new one for each pass, so a later pass reads
    // the operations afresh.
    explicit TLeituraPorOperacao(QString (*Ler)(const QVariant&)) : m_ler(Ler) {}
    QString operator()(int Operacao)
    {
        auto i = m_lidos.constFind(Operacao);
        if (i == m_lidos.constEnd())
            i = m_lidos.insert(Operacao, m_ler(Operacao));
        return *i;
    }

private:
    QString (*m_ler)(const QVariant&);
    QHash<int, QString> m_lidos;
};

} // namespace

// Reloads the expenses and the installments for the current entry. Both queries are opened even
// when there is no entry, with zero keys, so the code that tests Active() finds them open
// afterwards.
void TFormNF::AbrirDespesasParcelas()
{
    QueryNFOD.Close();
    // An entry whose nfcod is not above 0 counts as none: its number, series and supplier are then
    // not used as keys.
    const bool nota = QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF[u"nfcod"].AsInteger() > 0;
    QueryNFOD.Open(QVariantList{nota ? QueryNF[u"nfnum"].AsInteger() : 0, nota ? QueryNF[u"nfserie"].AsString() : QString(),
                                nota ? QueryNF[u"nfparcod"].AsInteger() : 0,
                                nota ? QueryNF[u"nfempparcod"].AsInteger() : 0});

    QueryCPRPg.Close();
    // The installments hang on the payable, not on the entry, so the payable's code is looked up
    // first by entry and company. Without an entry no lookup is made and 0 is used.
    const int conta = nota ? AbrirConsultaValor(QStringLiteral("select cprcod from cpr where cprnfcod = :0 and "
                                                               "cprempparcod = :1"),
                                                QVariantList{QueryNF[u"nfcod"].AsInteger(), QueryNF[u"nfempparcod"].AsInteger()})
                                 .toInt()
                           : 0;
    QueryCPRPg.Open(QVariantList{conta, nota ? QueryNF[u"nfempparcod"].AsInteger() : Sessao().Empresa});
    AtualizarDiferencaParcelas();
}

// ---- header totals -----------------------------------------------------------------------------------------------------

void TFormNF::DBEdit5Exit()
{
    // The total is recomputed only while the header is being edited; leaving the field while
    // browsing must not write to the record.
    if (!QueryNF.IsEditing())
        return;
    TDataSet& nf = QueryNF;
    // Of the taxes, only ICMS-ST and IPI are added; ICMS itself is not. Products 1000, freight 50,
    // IPI 30 and discount 20 give 1000 + 50 + 30 - 20 = 1060.
    nf[u"nfvl"].SetAsFloat(nf[u"nfvlfrete"].AsFloat() + nf[u"nfvlpro"].AsFloat() + nf[u"nfvlseguro"].AsFloat()
                           + nf[u"nfvlicmsst"].AsFloat() + nf[u"nfvlipi"].AsFloat() + nf[u"nfvloutrasdesp"].AsFloat()
                           - nf[u"nfvldesc"].AsFloat());
    AtualizarDiferencaParcelas();
}

void TFormNF::ValidarTotaisCabecalho()
{
    // Each pair is a header field and the item column it is compared with. Freight and other
    // expenses have no pair; RatearDespesasItens adds the "G" documents to the items' other
    // expenses, so that column can exceed the header's field.
    ValidarTotaisCabecalhoNota(QueryNF, QueryNFI,
                               {{"nfvlpro", "nfivl"}, {"nfbcicms", "nfibcicms"}, {"nfvlicms", "nfivlicms"},
                                {"nfbcicmsst", "nfibcicmsst"}, {"nfvlicmsst", "nfivlicmsst"},
                                {"nfvlseguro", "nfivlseguro"}, {"nfvldesc", "nfivldesc"}, {"nfvlipi", "nfivlipi"},
                                {"nfvlisento", "nfivlisento"}},
                               false);
}

// ---- installments ------------------------------------------------------------------------------------------------------

void TFormNF::AtualizarDiferencaParcelas()
{
    // Header total less the installments' total: an entry of 1060 with 1000 in installments shows
    // 60 still to cover, and a negative figure means too much was entered. Without an entry the
    // header counts as 0.
    Componentes.Controle<QLabel>(QStringLiteral("lbDifTotalNF"))
        ->setText(Dinheiro((QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfvl"].AsFloat() : 0)
                           - m_totalParcelas->Total()));
}

void TFormNF::LimparPainelCondicao()
{
    for (const char* nome : {"EditCprpgCod", "EditTCCod", "EditTCDes", "EditCprpgValor", "MkVenc"})
        Ed(nome)->clear();
}

void TFormNF::IncluiCondicoes()
{
    if (QueryNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    QLineEdit* venc = Ed("MkVenc");
    bool digito = false;
    // Looks for a digit instead of testing for empty text, so an edit that holds only date
    // separators is also taken as having no date.
    for (QChar c : venc->text())
        digito = digito || c.isDigit();
    if (!digito) {
        Aviso(QStringLiteral("Informe uma data de vencimento válida"), venc);
        return;
    }
    if (!ValidarCondicao())
        return;
    GravarCondicao();
    // Runs after the row is posted so that the new installment takes part. The number typed in the
    // panel serves to find or create the row and may change here.
    RenumerarItensDataSet(&DsCPRPg, QStringLiteral("cprpgcod"), QStringLiteral("cprpgdvenc"));
    Ed("EditCprpgCod")->setFocus();
}

bool TFormNF::ValidarCondicao()
{
    QLineEdit* numero = Ed("EditCprpgCod");
    if (numero->text().trimmed().isEmpty())
        return Aviso(QStringLiteral("Informe o Número da Parcela."), numero);
    if (Ed("EditTCCod")->text().trimmed().isEmpty())
        return Aviso(QStringLiteral("Informe o Tipo de Cobrança."), Ed("EditTCCod"));
    QLineEdit* valor = Ed("EditCprpgValor");
    // An empty amount becomes 0 and is then refused by the last check, which asks for a value
    // above zero.
    if (valor->text().trimmed().isEmpty())
        valor->setText(QStringLiteral("0"));
    QLineEdit* venc = Ed("MkVenc");
    if (!DataValida(venc))
        return false;
    // Compared with the server's date, not the station's; a due date of today passes without a
    // question. Once the user accepts an earlier date, the flag keeps that answer and the
    // following installments are not asked about.
    if (ObterDataHoraServidor().date() > Data(venc->text()) && !m_vencimentoAnteriorAceito) {
        if (MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?"),
                            tmConfirmacao)
            != mrYes) {
            venc->setFocus();
            return false;
        }
        m_vencimentoAnteriorAceito = true;
    }
    if (Numero(valor) <= 0)
        return Aviso(QStringLiteral("O valor deve ser maior que zero."), valor);
    return true;
}

void TFormNF::GravarCondicao()
{
    const int numero = Inteiro(Ed("EditCprpgCod"));
    TDataSet& p = QueryCPRPg;
    // The number is the key: a number already in the list overwrites its row, any other appends
    // one. Expects ValidarCondicao to have passed, as nothing is checked again here.
    if (p.Locate(QStringLiteral("cprpgcod"), numero)) {
        p.Edit();
    } else {
        p.Append();
    }
    const QDate venc = Data(Ed("MkVenc")->text());
    const double valor = Arredondar(Numero(Ed("EditCprpgValor")));
    p[u"cprpgcod"].SetAsInteger(numero);
    p[u"cprpgv"].SetAsFloat(valor);
    // The three date columns receive the same due date, on a changed row too, so values that
    // differed before are levelled.
    for (const char* c : {"cprpgdvenc", "cprpgdvenco", "cprpg_d_competencia"})
        p[QString::fromLatin1(c)].SetValue(venc);
    p[u"cprpgtccod"].SetAsInteger(Inteiro(Ed("EditTCCod")));
    p[u"tcdes"].SetAsString(Ed("EditTCDes")->text());
    // These are reset on a changed row as well: whatever amounts it held are replaced by 0, and
    // its cprpg_d_lanc is renewed below.
    p[u"cprpgmoradiav"].SetAsFloat(0);
    p[u"cprpgdescv"].SetAsFloat(0);
    p[u"cprpg_d_lanc"].SetAsDateTime(ObterDataHoraServidor());
    p.Post();
    // Cleared only after the post, so if the post throws, what the user typed is still in the
    // panel.
    LimparPainelCondicao();
}

void TFormNF::EditCprpgCodExit()
{
    const int numero = Inteiro(Ed("EditCprpgCod"));
    // Locate does more than test: it makes the found row current, and both the loading and the
    // deletion below act on the current row.
    if (numero <= 0 || !QueryCPRPg.Active() || !QueryCPRPg.Locate(QStringLiteral("cprpgcod"), numero))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        DBGridCPDblClick();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        QueryCPRPg.Delete();
    }
    // Reached after a deletion and after any answer other than changing. Clearing the number keeps
    // a later inclusion from silently overwriting the row that was found.
    LimparPainelCondicao();
}

// Loads the current installment into the panel, for the grid and for the "change" answer of
// EditCprpgCodExit. The link back is the number alone: if the user alters it, GravarCondicao
// writes to another row or appends one.
void TFormNF::DBGridCPDblClick()
{
    if (!QueryCPRPg.Active() || QueryCPRPg.IsEmpty())
        return;
    Ed("EditCprpgCod")->setText(QueryCPRPg[u"cprpgcod"].AsString());
    Ed("EditTCCod")->setText(QueryCPRPg[u"cprpgtccod"].AsString());
    Ed("EditTCDes")->setText(QueryCPRPg[u"tcdes"].AsString());
    Ed("EditCprpgValor")->setText(DuasCasas(QueryCPRPg[u"cprpgv"].AsFloat()));
    Ed("MkVenc")->setText(QueryCPRPg[u"cprpgdvenc"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
}

void TFormNF::ValidarTotalParcelas()
{
    double total = 0;
    if (QueryCPRPg.Active())
        for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next())
            total += QueryCPRPg[u"cprpgv"].AsFloat();
    // Both sides are rounded first, since sums of doubles carry tiny residues: 0.1 + 0.2 is not
    // exactly 0.3. With the installments closed the sum is 0, which only matches an entry of total
    // 0.
    if (Arredondar(total) != Arredondar(QueryNF[u"nfvl"].AsFloat()))
        throw std::runtime_error("O valor total das parcelas não confere com o valor total da nota fiscal.");
}

// ---- other documents -----------------------------------------------------------------------------------------------

void TFormNF::LimparPainelDespesa()
{
    for (const char* nome : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "EditNFODObs", "MKDEmi",
                             "MKDSaid", "MKVencDesp", "EditOpNFDes2", "EditForDes2", "EditForFan2", "EditTCODCod",
                             "EditTCODDes"})
        Ed(nome)->clear();
}

void TFormNF::Edit6Exit()
{
    // The order follows the query's parameters: number, series, supplier, company. The company is
    // the entry's own, or the session's when no entry is open.
    const QVariantList chave{Inteiro(Ed("Edit5")), Ed("Edit6")->text().trimmed(), Inteiro(Ed("Edit4")),
                             QueryNF.Active() ? QueryNF[u"nfempparcod"].AsInteger() : Sessao().Empresa};
    // A document found in the table is refused and its series cleared, so TratarDespesaExistente
    // is reached from here only for keys the table does not hold for this company.
    if (ExisteRegistro(QStringLiteral("Select nfodnum from nfod where nfodnum=:0 and nfodserie=:1 and nfodforparcod=:2 "
                                      "and nfodnfempparcod=:3"),
                       chave)) {
        MostrarMensagem(QStringLiteral("Despesa já lançada no Sistema."), tmAdvertencia);
        Ed("Edit6")->clear();
        return;
    }
    // The operation in Edit3 is not part of the document's key, but it too must be filled before
    // the list is searched.
    for (const char* nome : {"Edit3", "Edit4", "Edit5", "Edit6"})
        if (Ed(nome)->text().trimmed().isEmpty())
            return;
    TratarDespesaExistente();
}

void TFormNF::TratarDespesaExistente()
{
    if (!QueryNFOD.Active()
        || !QueryNFOD.Locate(QStringLiteral("nfodforparcod;nfodnum;nfodserie"),
                             QVariantList{Inteiro(Ed("Edit4")), Inteiro(Ed("Edit5")), Ed("Edit6")->text().trimmed()}))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // Only the operation is set here: supplier, number and series are the values the row was
        // just located by, and PreencherCamposDespesa fills the rest.
        Ed("Edit3")->setText(QueryNFOD[u"nfodopnfcod"].AsString());
        PreencherCamposDespesa();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        QueryNFOD.Delete();
    }
    LimparPainelDespesa();
}

void TFormNF::PreencherCamposDespesa()
{
    TDataSet& d = QueryNFOD;
    // A null date gives an empty edit, which ValidarDespesa will then demand to be filled.
    const auto data = [&](const char* c) {
        return d[QString::fromLatin1(c)].IsNull() ? QString()
                                                  : d[QString::fromLatin1(c)].AsDateTime().date().toString(
                                                        QStringLiteral("dd/MM/yyyy"));
    };
    Ed("MKDEmi")->setText(data("nfoddemi"));
    Ed("MKDSaid")->setText(data("nfoddsai"));
    Ed("MKVencDesp")->setText(data("nfoddvenc"));
    Ed("Edit7")->setText(DuasCasas(d[u"nfodbcicms"].AsFloat()));
    Ed("Edit8")->setText(DuasCasas(d[u"nfodvicms"].AsFloat()));
    Ed("Edit9")->setText(DuasCasas(d[u"nfodvc"].AsFloat()));
    Ed("EditTCODCod")->setText(d[u"nfodtccod"].AsString());
    Ed("EditTCODDes")->setText(d[u"TCDes"].AsString());
    Ed("EditNFODObs")->setText(d[u"nfodobs_1"].AsString());
}

void TFormNF::IncluiDespesa()
{
    if (QueryNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    if (!ValidarDespesa())
        return;
    GravarDespesa();
    Ed("Edit3")->setFocus();
}

// Checks in order: required fields, defaults for empty ones, dates, then amounts. It changes the
// panel as it goes, so defaults already filled in stay there even when a later check refuses.
bool TFormNF::ValidarDespesa()
{
    const struct {
        const char* edit;
        const char* mensagem;
    } obrigatorios[] = {{"Edit3", "Informe a operação da nota fiscal."},
                        {"Edit4", "Informe o fornecedor."},
                        {"Edit5", "Informe o número da nota."},
                        {"Edit6", "Informe a série da nota fiscal."}};
    for (const auto& o : obrigatorios)
        if (Ed(o.edit)->text().trimmed().isEmpty())
            return Aviso(QString::fromUtf8(o.mensagem), Ed(o.edit));
    for (const char* nome : {"Edit7", "Edit8"})
        if (Ed(nome)->text().trimmed().isEmpty())
            Ed(nome)->setText(QStringLiteral("0"));
    if (Ed("EditNFODObs")->text().trimmed().isEmpty())
        Ed("EditNFODObs")->setText(QStringLiteral("Lancamento automatico ref despesas entrada mercadoria"));
    if (Ed("EditTCODCod")->text().trimmed().isEmpty())
        return Aviso(QStringLiteral("Informe o Tipo de Cobrança."), Ed("EditTCODCod"));
    if (Ed("Edit9")->text().trimmed().isEmpty())
        Ed("Edit9")->setText(QStringLiteral("0"));
    // All three dates must be valid before they are compared below; the first bad one stops the
    // check with the focus on it.
    for (const char* nome : {"MKDEmi", "MKDSaid", "MKVencDesp"})
        if (!DataValida(Ed(nome)))
            return false;
    const QDateTime agora = ObterDataHoraServidor();
    const QDate emissao = Data(Ed("MKDEmi")->text());
    const QDate saida = Data(Ed("MKDSaid")->text());
    if (emissao > saida)
        return Aviso(QStringLiteral("A data de emissão não pode ser posterior à data de saída."), Ed("MKDEmi"));
    if (emissao > agora.date())
        return Aviso(QStringLiteral("A data de emissão não pode ser posterior à data atual."), Ed("MKDEmi"));
    // A due date before the exit date is only a question, and unlike the installments' one it is
    // asked again for each document because no answer is kept.
    if (saida > Data(Ed("MKVencDesp")->text())
        && MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data de saída.\r\nDeseja lançar mesmo assim?"),
                           tmConfirmacao)
               != mrYes)
        return false;
    if (Numero(Ed("Edit9")) <= 0)
        return Aviso(QStringLiteral("O valor desta nota de despesas deve ser maior que zero!"), Ed("Edit9"), tmInformacao);
    // ICMS may equal its base, as with 0 and 0 when both were left empty. ICMS 18 on base 100
    // passes; 100 on 18 is refused.
    if (Numero(Ed("Edit8")) > Numero(Ed("Edit7")))
        return Aviso(QStringLiteral("O valor da base de cálculo deve ser maior que o valor do ICMS!"), Ed("Edit7"),
                     tmInformacao);
    return true;
}

void TFormNF::GravarDespesa()
{
    TDataSet& d = QueryNFOD;
    const int numero = Inteiro(Ed("Edit5"));
    const QString serie = Ed("Edit6")->text().trimmed();
    const int fornecedor = Inteiro(Ed("Edit4"));
    // Number, series and supplier identify the document, the same three fields
    // TratarDespesaExistente searches by. A match is overwritten, otherwise a row is appended.
    if (d.Locate(QStringLiteral("nfodnum;nfodserie;nfodforparcod"), QVariantList{numero, serie, fornecedor})) {
        d.Edit();
    } else {
        d.Append();
    }
    const double valor = Arredondar(Numero(Ed("Edit9")));
    d[u"nfodopnfcod"].SetAsInteger(Inteiro(Ed("Edit3")));
    d[u"nfodforparcod"].SetAsInteger(fornecedor);
    d[u"nfodnum"].SetAsInteger(numero);
    d[u"nfodserie"].SetAsString(serie);
    d[u"nfoddemi"].SetAsDateTime(QDateTime(Data(Ed("MKDEmi")->text()), QTime(0, 0)));
    d[u"nfoddsai"].SetAsDateTime(QDateTime(Data(Ed("MKDSaid")->text()), QTime(0, 0)));
    d[u"nfodbcicms"].SetAsFloat(Arredondar(Numero(Ed("Edit7"))));
    d[u"nfodvicms"].SetAsFloat(Arredondar(Numero(Ed("Edit8"))));
    d[u"nfodtccod"].SetAsInteger(Inteiro(Ed("EditTCODCod")));
    d[u"nfodvc"].SetAsFloat(valor);
    d[u"nfoddvenc"].SetValue(Data(Ed("MKVencDesp")->text()));
    // Cut to 255 characters; the rest of a longer text is dropped without a warning.
    d[u"nfodobs_1"].SetAsString(Ed("EditNFODObs")->text().left(255));
    d[u"nfoddlan"].SetAsDateTime(ObterDataHoraServidor());
    d.Post();
    LimparPainelDespesa();
}

void TFormNF::DBGrid1DblClick()
{
    if (!QueryNFOD.Active() || QueryNFOD.IsEmpty())
        return;
    // Edits and fields are paired by position, so the two lists must be kept in the same order.
    PreencherValidarControlesDataSet(&DsNFOD, {Ed("Edit3"), Ed("Edit4"), Ed("Edit5"), Ed("Edit6")}, false,
                                     {QStringLiteral("nfodopnfcod"), QStringLiteral("nfodforparcod"),
                                      QStringLiteral("nfodnum"), QStringLiteral("nfodserie")});
}

bool TFormNF::ExisteDespesaConhecimento()
{
    if (!QueryNFOD.Active())
        return false;
    TLeituraPorOperacao tipo(TipoOperacaoNota);
    // Stops at the first "CT" document and leaves the cursor on it; otherwise the whole list is
    // walked.
    for (QueryNFOD.First(); !QueryNFOD.Eof(); QueryNFOD.Next())
        if (tipo(QueryNFOD[u"nfodopnfcod"].AsInteger()) == QLatin1String("CT"))
            return true;
    return false;
}

// Adds nfodvc over the documents whose operation's treatment equals Rateio; "G" and "P" are the
// ones used below. With documents of 100 "G", 40 "P" and 60 "G", asking for "G" gives 160. A
// closed query gives 0.
double TFormNF::SomaDespesas(const char* Rateio)
{
    double soma = 0;
    if (!QueryNFOD.Active())
        return 0;
    TLeituraPorOperacao tratamento(TratamentoOperacaoNota);
    for (QueryNFOD.First(); !QueryNFOD.Eof(); QueryNFOD.Next())
        if (tratamento(QueryNFOD[u"nfodopnfcod"].AsInteger()) == QLatin1String(Rateio))
            soma += QueryNFOD[u"nfodvc"].AsFloat();
    // The cursor goes to the first row, not back to the one that was current before the sum.
    QueryNFOD.First();
    return soma;
}

void TFormNF::RatearDespesasItens()
{
    // Only the "G" documents are spread over the items; they join the header's other expenses. The
    // "P" ones are left to ValidarDespesasNaoRateadas.
    const double gerais = SomaDespesas("G");
    const double produtos = QueryNF[u"nfvlpro"].AsFloat();
    const double frete = QueryNF[u"nfvlfrete"].AsFloat();
    const double seguro = QueryNF[u"nfvlseguro"].AsFloat();
    const double outras = QueryNF[u"nfvloutrasdesp"].AsFloat() + gerais;
    // Each share is rounded on its own: the cents that do not divide evenly stay where the rounding leaves them.
    const TControlesDesligados guarda(QueryNFI); // the totals made once, over the shares
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
        const double valor = QueryNFI[u"nfivl"].AsFloat();
        QueryNFI.Edit();
        // The shares replace the old values instead of adding to them, and their base nfivl is not
        // touched, so running this again gives the same result. Three items of 100 in products of
        // 300 with freight 50 get 16.67 each, 50.01 in all.
        QueryNFI[u"nfivlfrete"].SetAsFloat(Arredondar(CalcularProporcional(produtos, valor, frete)));
        QueryNFI[u"nfivlseguro"].SetAsFloat(Arredondar(CalcularProporcional(produtos, valor, seguro)));
        QueryNFI[u"nfivloutrasdesp"].SetAsFloat(Arredondar(CalcularProporcional(produtos, valor, outras)));
        // A failed post would leave the item in edit state; the edit is cancelled before the error
        // goes on. Items already posted in this loop keep their new shares.
        try {
            QueryNFI.Post();
        } catch (...) {
            QueryNFI.Cancel();
            throw;
        }
    }
    QueryNFI.First();
}

void TFormNF::ValidarDespesasNaoRateadas()
{
    double itens = 0;
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next())
        itens += QueryNFI[u"nfivldespnrat"].AsFloat();
    QueryNFI.First();
    const double parciais = SomaDespesas("P");
    // The sums must agree in both directions: an amount on an item without its "P" document is
    // refused just as a document not given to any item. With neither, 0 equals 0 and the check
    // passes.
    if (Arredondar(itens) != Arredondar(parciais))
        throw std::runtime_error((QStringLiteral("Erro no lançamento das despesas não rateadas.\r\nValor Despesas dos "
                                                 "Itens:")
                                  + Dinheiro(itens) + QStringLiteral("\r\nValor Despesas Lançado  :") + Dinheiro(parciais))
                                     .toStdString());
    // Without items the apportionment loop has no row to put the "G" amount on, so it would be
    // left out of the items without notice.
    if (SomaDespesas("G") > 0 && QueryNFI.IsEmpty())
        throw std::runtime_error("É necessário itens para se lançar despesas rateadas!");
}

} // namespace tavoren
