/*
 * Saves and deletes a freight bill together with what depends on it: its installments, the account
 * entry and titles, the links to its invoices and the freight share in the cost of their items.
 * GravarConhecimentoFrete validates first, then in one transaction locks the stored bill, undoes
 * its old effects and writes the new ones; ExcluirConhecimentoFrete runs the undoing half and
 * deletes the rows. The account entry has no link to the bill's id: it is found by number, series,
 * carrier and company, so the values stored before a change must be read before they are
 * overwritten.
 */
#include "UnLancamentoCFrete.h"

#include "UnDMCFrete.h"
#include "finance/services/UnDMCPR.h"
#include "finance/services/UnDMCprCprpg.h"
#include "finance/services/UnTitulosContaPagar.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "products/policies/UnPoliticaCusto.h"

#include <QDateTime>

namespace tavoren {

namespace {

// These texts equal the page captions declared in UnFrmCFreteTela.cpp; a refusal carries one of
// them in Aba to tell which page holds the field at fault.
const QString Cadastro = QStringLiteral("Cadastro");
const QString NotasFiscais = QStringLiteral("Notas Fiscais");
const QString CRLF = QStringLiteral("\r\n");

// For failures tied to no page or field; those that have one use TRecusaConhecimentoFrete. Thrown
// inside the transaction, it rolls the save back.
[[noreturn]] void Falhar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// a / b rounded half to even.
qint64 DividirPar(__int128 a, __int128 b)
{
    // A positive divisor lets the remainder tests below assume 0 <= r < b.
    if (b < 0)
        a = -a, b = -b;
    __int128 q = a / b, r = a % b;
    // C++ division truncates towards zero; this turns it into a floor. For -5 / 2, q = -2 and r =
    // -1 become q = -3 and r = 1.
    if (r < 0)
        --q, r += b;
    // Above half goes up, and exactly half goes up only from an odd quotient: 5 / 2 gives 2, 7 / 2
    // gives 4, and the -5 / 2 above ends as -2.
    if (2 * r > b || (2 * r == b && (q & 1)))
        ++q;
    return qint64(q);
}

// The stored values a rebuild compares with, the row locked until the commit.
struct TChaveGravada {
    // Stays false for a new bill and for one no longer in the table; the callers tell the two
    // apart by the id.
    bool Existe = false;
    int Numero = 0, Fornecedor = 0, Empresa = 0;
    QString Serie;
};

// Must run inside the save's or deletion's transaction, before the bill is updated: the lock lasts
// as long as that transaction, and afterwards the old key would be gone.
TChaveGravada LerChaveGravada(int Id)
{
    TChaveGravada r;
    if (Id <= 0)
        return r;
    TQuery q(QStringLiteral("select cfrete_conhecimento, cfrete_serie, cfrete_fornecedor_cod, cfrete_empparcod from "
                            "cfrete where cfrete_id = :0 for update"));
    q.Open(Id);
    if (q.IsEmpty())
        return r;
    r.Existe = true;
    r.Numero = q[u"cfrete_conhecimento"].AsInteger();
    // Trimmed like the series read from the dataset in GerarFinanceiro, so padding alone does not
    // count as a change.
    r.Serie = q[u"cfrete_serie"].AsString().trimmed();
    r.Fornecedor = q[u"cfrete_fornecedor_cod"].AsInteger();
    r.Empresa = q[u"cfrete_empparcod"].AsInteger();
    return r;
}

// The account entry of a bill: its number as document number, its series, carrier and company, model "CT".
int ContaDoConhecimento(int Numero, const QString& Serie, int Fornecedor, int Empresa)
{
    // An entry counts only while at least one of its installments is not "X". Entries cancelled by
    // earlier saves under the same key are thus passed over, and the current one is found.
    return AbrirConsultaValor(QStringLiteral("select cprcod from cpr where cprdocnum = :0 and cprdocserie = :1 and "
                                             "cprparcod = :2 and cprempparcod = :3 and cprmodg = 'CT' and exists "
                                             "(select 1 from cprpg where cprpgcprempparcod = cprempparcod and "
                                             "cprpgcprcod = cprcod and cprpgsta <> 'X') order by cprcod limit 1"),
                              QVariantList{Numero, Serie, Fornecedor, Empresa})
        .toInt();
}

void CancelarFinanceiro(int Numero, const QString& Serie, int Fornecedor, int Empresa)
{
    // Nothing to cancel is normal: a bill saved without installments, or imported from a workbook,
    // has no entry.
    const int conta = ContaDoConhecimento(Numero, Serie, Fornecedor, Empresa);
    if (conta <= 0)
        return;
    TDMCPR cpr;
    cpr.Abrir(QVariantList{conta, Empresa});
    cpr.CancelarTitulo();
}

// The item's purchase and accounting costs from its stored rows, after its freight was written.
void RecalcularCustos(int Nota, int Produto, int Unidade)
{
    // Both costs are computed from the rows in the database, so the item's freight must already be
    // updated when this is called; otherwise the costs would carry the previous freight.
    const QVariant compra = CalcularCustoItemNota(nullptr, nullptr, Nota, Produto, QChar(u'C'));
    const QVariant real = CalcularCustoItemNota(nullptr, nullptr, Nota, Produto, QChar(u'R'));
    ExecutarComando(QStringLiteral("update nfi set nficustocompra = :0, nficustoreal = :1 where nfinfcod = :2 and "
                                   "nfiprocod = :3 and nfiuvecod = :4"),
                    QVariantList{compra, real, Nota, Produto, Unidade});
}

// Takes the bill's freight out of its items and releases the invoices. The save runs it before
// linking again, so an invoice removed from the list is left free and without freight, while one
// that stays gets its share anew.
void DesfazerRateioFrete(int Id, int Empresa)
{
    TQuery itens(QStringLiteral("select nfinfcod, nfiprocod, nfiuvecod from nf join nfi on nfinfcod = nfcod where "
                                "nfconhecfretecod = :0 and nfempparcod = :1 order by nfnum, nfserie, nfiprocod"));
    itens.Open(QVariantList{Id, Empresa});
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const int nota = itens[u"nfinfcod"].AsInteger(), produto = itens[u"nfiprocod"].AsInteger();
        ExecutarComando(QStringLiteral("update est set estvlfreteultentr = 0 where estprocod =:0 and estempparcod =:1 "),
                        QVariantList{produto, Empresa});
        ExecutarComando(QStringLiteral("update nfi set nfivlfreteconhecfrete = 0 where nfinfcod = :0 and nfiprocod = "
                                       ":1 and nfiuvecod = :2"),
                        QVariantList{nota, produto, itens[u"nfiuvecod"].AsInteger()});
        RecalcularCustos(nota, produto, itens[u"nfiuvecod"].AsInteger());
    }
    // Last on purpose: the items above are found through this link, so clearing it earlier would
    // leave their freight in place.
    ExecutarComando(QStringLiteral("update nf set nfconhecfretecod = Null where nfconhecfretecod = :0 and "
                                   "nfempparcod =:1"),
                    QVariantList{Id, Empresa});
}

// Each invoice of the list taken while unlinked or this bill's; the update's row lock makes a second workstation
// wait and then find it taken.
void VincularNotas(int Id, int Empresa, const QList<int>& Notas)
{
    for (int nota : Notas) {
        // The conditions are in the update itself, so testing and taking the invoice are one step.
        // The bill's own id is accepted too, which lets an invoice listed twice pass the second
        // time. The coalesce matters because a null status compared with 'EX' would give null and
        // exclude the row.
        TQuery q(QStringLiteral("update nf set nfconhecfretecod = :0 where nfcod = :1 and nfempparcod = :2 and "
                                "(nfconhecfretecod is null or nfconhecfretecod = :3) and coalesce(nfsta, '') <> 'EX' "
                                "returning nfcod"));
        q.Open(QVariantList{Id, nota, Empresa, Id});
        if (!q.IsEmpty())
            continue;
        // The update took no row; this second reading only finds out why, from the most basic
        // reason to the last one left, another company.
        TQuery n(QStringLiteral("select nfnum, nfserie, nfconhecfretecod, nfsta from nf where nfcod = :0"));
        n.Open(nota);
        if (n.IsEmpty())
            Falhar(QStringLiteral("A nota fiscal de código %1 não existe.").arg(nota));
        const QString nome = n[u"nfnum"].AsString() + QStringLiteral("/") + n[u"nfserie"].AsString().trimmed();
        if (n[u"nfsta"].AsString().trimmed() == u"EX")
            Falhar(QStringLiteral("A nota fiscal %1 está cancelada.").arg(nome));
        if (!n[u"nfconhecfretecod"].IsNull())
            Falhar(QStringLiteral("A nota fiscal %1 já está vinculada ao Conhecimento de Frete %2.")
                       .arg(nome, n[u"nfconhecfretecod"].AsString()));
        Falhar(QStringLiteral("A nota fiscal %1 não é desta empresa.").arg(nome));
    }
}

void RatearFrete(int Id, int Empresa, TDecimal Total, const QList<int>& Notas)
{
    // Summed over the linked invoices, so VincularNotas has to run first; otherwise the divisor
    // would miss the newly added ones.
    const TDecimal soma =
        TDecimal::DeTexto(AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfvlpro), 0) from nf where "
                                                            "nfconhecfretecod = :0"),
                                             Id)
                              .toString())
            .value_or(TDecimal());
    // The quantity is converted to the base unit, a missing multiplier counting as 1: 10 boxes of
    // 12 are 120 units, and a freight share of 60.00 is 0.50 each.
    TQuery itens(QStringLiteral("select nfiprocod, nfiuvecod, nfivl, coalesce(nfiuvemult, 1) * nfiqtde as qtde from "
                                "nfi where nfinfcod = :0 order by nfiprocod, nfiuvecod"));
    for (int nota : Notas) {
        itens.Close();
        itens.Open(nota);
        for (itens.First(); !itens.Eof(); itens.Next()) {
            const int produto = itens[u"nfiprocod"].AsInteger(), unidade = itens[u"nfiuvecod"].AsInteger();
            const TRateioItemFrete r = RatearItemFrete(itens[u"nfivl"].AsDecimal(), soma, Total,
                                                       itens[u"qtde"].AsDecimal());
            // Sent as text and cast in the database, so the six decimals arrive without passing
            // through floating point.
            ExecutarComando(QStringLiteral("update nfi set nfivlfreteconhecfrete = cast(:0 as numeric) where nfinfcod "
                                           "= :1 and nfiprocod = :2 and nfiuvecod = :3"),
                            QVariantList{TextoMilionesimos(r.Frete), nota, produto, unidade});
            // One value per product and company: when the product appears in several items, the
            // last one processed stays.
            ExecutarComando(QStringLiteral("update est set estvlfreteultentr = cast(:0 as numeric) where estprocod "
                                           "=:1 and estempparcod =:2"),
                            QVariantList{TextoMilionesimos(r.FreteUnitario), produto, Empresa});
            RecalcularCustos(nota, produto, unidade);
        }
    }
}

// The installments applied and the account entry rebuilt from them: the previous one (found by the values stored
// before this save) cancelled, a new one with its titles unless payables are authorised first.
void GerarFinanceiro(TDMCFrete& DM, const TChaveGravada& Antes, const RegistroOperacaoFiscal& Operacao)
{
    TQuery& c = DM.QCFrete;
    TQuery& p = DM.QCfpg;
    const int id = c[u"cfrete_id"].AsInteger();
    const int numero = c[u"cfrete_conhecimento"].AsInteger(), fornecedor = c[u"cfrete_fornecedor_cod"].AsInteger();
    const int empresa = c[u"cfrete_empparcod"].AsInteger();
    const QString serie = c[u"cfrete_serie"].AsString().trimmed();
    // The entry is rebuilt only when something it is made from changed: the installments or the
    // key that identifies it. Altering, say, the remarks leaves the entry and its titles as they
    // are.
    const bool refazer = !Antes.Existe || p.UpdatesPending() || Antes.Numero != numero || Antes.Serie != serie
                         || Antes.Fornecedor != fornecedor || Antes.Empresa != empresa;
    if (!refazer)
        return;
    {
        TControlesDesligados guarda(p);
        // Installments typed for a new bill could not know its id, which is drawn during the save.
        // Rows already carrying it are skipped, so they are not marked as changed for nothing.
        p.VisitarRegistros([&](bool) {
            if (p[u"cfpg_cfrete_id"].AsInteger() == id)
                return;
            p.Edit();
            p[u"cfpg_cfrete_id"].SetAsInteger(id);
            p.Post();
        });
    }
    TControleTransacao::AplicarAtualizacoes(&p, {&p}); // joins the save's transaction
    // Searched by the old key: if the number went from 100 to 101, the entry still stands under
    // 100. This comes before the test for an empty list, so removing all installments also cancels
    // the entry.
    if (Antes.Existe)
        CancelarFinanceiro(Antes.Numero, Antes.Serie, Antes.Fornecedor, Antes.Empresa);
    if (p.IsEmpty())
        return; // an entry needs installments: a bill without them owes nothing yet
    // With authorisation in use, entry and installments are saved with status "P" and the function
    // ends before any title is generated; otherwise the installments get "E" and their titles
    // follow at once.
    const bool autorizar = AbrirConsultaValor(QStringLiteral("select confusaautorizacaocpag from conf where "
                                                             "confempparcod = :0"),
                                              empresa)
                               .toString()
                               .trimmed()
                           == u"S";
    const QString statusParcela = autorizar ? QStringLiteral("P") : QStringLiteral("E");
    const QVariant carteira =
        AbrirConsultaValor(QStringLiteral("select cart_codigo from carteiras order by cart_codigo limit 1 "));
    // The server's clock, read once, so that the entry and its installments carry the same moment
    // whatever the workstation's time.
    const QDateTime agora = ObterDataHoraServidor();
    TDMCprCprpg m;
    m.Abrir(0);
    TDataSet& e = m.QCPR;
    e.Append();
    e[u"cprempparcod"].SetAsInteger(empresa);
    e[u"cprparcod"].SetAsInteger(fornecedor);
    e[u"cprdocnum"].SetAsInteger(numero);
    e[u"cprdocserie"].SetAsString(serie);
    // Kind "E" gives "CPO", any other kind "CRO".
    e[u"cprtipo"].SetAsString(c[u"cfrete_tipo"].AsString() == u"E" ? QStringLiteral("CPO") : QStringLiteral("CRO"));
    e[u"cprprev"].SetAsString(QStringLiteral("N"));
    e[u"cprmodg"].SetAsString(QStringLiteral("CT"));
    e[u"cprnat"].SetAsString(QStringLiteral("A"));
    e[u"cpr_cart_codigo"].SetAsInteger(carteira.toInt() > 0 ? carteira.toInt() : 1); // none read: 0
    e[u"cprdemi"].SetAsDateTime(agora);
    e[u"cprdlan"].SetAsDateTime(agora);
    e[u"cpr_notafiscal"].SetAsString(QString::number(numero));
    // An operation without account or cost centre leaves a null, not a zero that would point to no
    // record.
    e[u"cpr_conta_id"].SetValue(Operacao.Conta > 0 ? QVariant(Operacao.Conta) : QVariant());
    e[u"cpr_cc_id"].SetValue(Operacao.CentroCusto > 0 ? QVariant(Operacao.CentroCusto) : QVariant());
    e[u"cpr_d_competencia"].SetAsDate(agora.date());
    if (autorizar)
        e[u"cprsta"].SetAsString(QStringLiteral("P"));
    TDecimal total;
    QList<int> parcelas;
    {
        TControlesDesligados guarda(p);
        p.VisitarRegistros([&](bool) {
            TDataSet& g = m.QCPRPg;
            g.Append();
            g[u"cprpgcprempparcod"].SetAsInteger(empresa);
            // The installment keeps its number in the entry, which is what allows the titles below
            // to be generated from the list collected here.
            g[u"cprpgcod"].SetAsInteger(p[u"cfpgcod"].AsInteger());
            g[u"cprpgv"].SetAsDecimal(p[u"cfpgv"].AsDecimal());
            for (const char16_t* d : {u"cprpgdvenc", u"cprpgdvenco", u"cprpg_d_competencia"})
                g[d].SetAsDate(p[u"cfpgdvenc"].AsDate());
            g[u"cprpgtccod"].SetAsInteger(p[u"cfpgtccod"].AsInteger());
            g[u"cprpgtccodo"].SetAsInteger(p[u"cfpgtccod"].AsInteger());
            g[u"cprpgmoradiav"].SetAsInteger(0);
            g[u"cprpgdescv"].SetAsInteger(0);
            g[u"cprpgsta"].SetAsString(statusParcela);
            g[u"cprpg_d_lanc"].SetAsDateTime(agora);
            g.Post();
            total = total + p[u"cfpgv"].AsDecimal();
            parcelas << p[u"cfpgcod"].AsInteger();
        });
    }
    // The entry's total is the sum of the installments, not the bill's service total: 50.00 and
    // 70.00 give 120.00.
    e[u"cprvt"].SetAsDecimal(total);
    m.Gravar();
    if (autorizar)
        return;
    // Read after the entry is saved, since the titles refer to the stored entry and its
    // installments.
    const int conta = e[u"cprcod"].AsInteger();
    for (int parcela : parcelas)
        GerarTituloParcelaPagar(dbkuo(), empresa, conta, parcela, QDate(), Sessao().Usuario,
                                {{QStringLiteral("docobs"), QStringLiteral("Referente a Conhecimento de Transporte.")}});
}

// Only trims: blank text becomes empty text, not a database null.
QString Nulo(const QString& s)
{
    return s.trimmed();
}

} // namespace

TRecusaConhecimentoFrete::TRecusaConhecimentoFrete(const QString& Texto_, QString Aba_, QString Campo_)
    : std::runtime_error(Texto_.toStdString()), Texto(Texto_), Aba(std::move(Aba_)), Campo(std::move(Campo_))
{
}

// Works in scaled integers, ten-thousandths in and millionths out, with 128-bit products so the
// multiplications do not overflow. An item of 250.00 among products of 1000.00, with a freight of
// 120.00 and 8 units: the share is 250000 (0.25), the freight 30000000 (30.00) and the unit
// freight 3750000 (3.75).
TRateioItemFrete RatearItemFrete(TDecimal ValorItem, TDecimal ValorProdutos, TDecimal TotalServico,
                                 TDecimal QuantidadeBase)
{
    // Both divisors must be positive; the refusal replaces a division by zero with a message the
    // user can act on.
    if (!(ValorProdutos > TDecimal()))
        Falhar(QStringLiteral("As notas do Conhecimento de Frete não têm valor de produtos para o rateio do frete."));
    if (!(QuantidadeBase > TDecimal()))
        Falhar(QStringLiteral("Um item das notas do Conhecimento de Frete não tem quantidade para o rateio do frete."));
    TRateioItemFrete r;
    // The share is rounded to six decimals before it is applied: 100.00 of 300.00 is 333333, and a
    // freight of 90.00 then gives 29.999970.
    r.Participacao = DividirPar(__int128(ValorItem.Decimilesimos()) * 1000000, ValorProdutos.Decimilesimos());
    // ten-thousandths times millionths: 10^-10, down to millionths.
    r.Frete = DividirPar(__int128(TotalServico.Decimilesimos()) * r.Participacao, 10000);
    r.FreteUnitario = DividirPar(__int128(r.Frete) * 10000, QuantidadeBase.Decimilesimos());
    return r;
}

QString TextoMilionesimos(qint64 Valor)
{
    const bool negativo = Valor < 0;
    const quint64 v = negativo ? quint64(-Valor) : quint64(Valor);
    // The fraction is padded to six digits, without which 1500 would read 0.1500 instead of
    // 0.001500. The sign is written apart because -1500 has a whole part of 0, which would lose
    // it.
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(v / 1000000) + QStringLiteral(".")
           + QStringLiteral("%1").arg(v % 1000000, 6, 10, QChar(u'0'));
}

// Runs before the transaction and throws at the first rule broken, so the order of the tests
// decides which message is seen. The dataset must already be posted. For electronic models the key
// is finally compared with the number, series and carrier typed.
void VerificarConhecimentoFrete(const TDataSet& c, const QList<int>& Notas, bool Novo)
{
    const int id = c[u"cfrete_id"].AsInteger();
    const int empresa = c[u"cfrete_empparcod"].AsInteger();
    const int numero = c[u"cfrete_conhecimento"].AsInteger();
    const int fornecedor = c[u"cfrete_fornecedor_cod"].AsInteger();
    const QString serie = Nulo(c[u"cfrete_serie"].AsString());
    // The combo's items start with the code, so "57 - CT-e" is reduced to "57"; a bare "08" passes
    // unchanged.
    const QString modelo = c[u"cfrete_modelo"].AsString().left(2);
    const QString chave = Nulo(c[u"cfrete_chave"].AsString());
    const bool eletronico = modelo == u"57" || modelo == u"67";
    if (Notas.isEmpty())
        throw TRecusaConhecimentoFrete(
            QStringLiteral("É necessário informar pelo menos uma nota referente a esse Conhecimento de Frete"),
            NotasFiscais);
    if (eletronico && chave.isEmpty())
        throw TRecusaConhecimentoFrete(QStringLiteral("Para documentos com modelo %1 é necessário informar a chave do "
                                                      "CT-e.")
                                           .arg(modelo),
                                       Cadastro, QStringLiteral("cfrete_chave"));
    const QString cst = Nulo(c[u"cfrete_cstpiscofinscod"].AsString());
    // Only a missing rate is refused; a typed 0 passes. Whether the CST requires one is read for
    // the company's own tax regime.
    if (!cst.isEmpty() && c[u"cfrete_aliq_pis"].IsNull()
        && AbrirConsultaValor(QStringLiteral("select cstpiscofins_aliq_obrigatoria from cstpiscofins join regtrib on "
                                             "regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = "
                                             "regtribcod and empparcod = :0 where cstpiscofins_cod =:1"),
                              QVariantList{empresa, cst})
                   .toString()
               == u"S")
        throw TRecusaConhecimentoFrete(QStringLiteral("A CST PIS: ") + cst
                                           + QStringLiteral(" necessita obrigatoriamente de uma alíquota."),
                                       QStringLiteral("Tributação"), QStringLiteral("cfrete_aliq_pis"));
    // Another bill of the company with this number, series and carrier, or this key (an altered bill is compared
    // with the others only: the table's keys refuse a copy either way).
    const QString repetido = QStringLiteral("Conhecimento: %1").arg(numero) + CRLF + QStringLiteral("       Série: ")
                             + serie + CRLF + QStringLiteral("  Fornecedor: ") + QString::number(fornecedor) + CRLF;
    // The bill's own row is left out of the search, or every altered bill would collide with
    // itself. A new one passes 0 and is compared with all.
    if (ExisteRegistro(QStringLiteral("select cfrete_id from cfrete where cfrete_conhecimento =:0 and cfrete_serie =:1 "
                                      "and cfrete_fornecedor_cod =:2 and cfrete_empparcod =:3 and cfrete_id <> :4"),
                       QVariantList{numero, serie, fornecedor, empresa, Novo ? 0 : id}))
        throw TRecusaConhecimentoFrete(QStringLiteral("Já existe um Conhecimento de Frete com: ") + CRLF + repetido,
                                       Cadastro, QStringLiteral("cfrete_conhecimento"));
    if (eletronico
        && ExisteRegistro(QStringLiteral("select cfrete_chave from cfrete where cfrete_chave =:0 and cfrete_empparcod "
                                         "=:1 and cfrete_id <> :2"),
                          QVariantList{chave, empresa, Novo ? 0 : id}))
        throw TRecusaConhecimentoFrete(QStringLiteral("Já existe um Conhecimento de Frete com a chave informada: ")
                                           + CRLF + repetido,
                                       Cadastro, QStringLiteral("cfrete_conhecimento"));
    // The remaining rules read the key, which models other than 57 and 67 need not have.
    if (!eletronico)
        return;
    bool ok = chave.size() == 44;
    for (QChar ch : chave)
        ok = ok && ch.isDigit();
    if (!ok)
        throw TRecusaConhecimentoFrete(QStringLiteral("A chave do CT-e deve ter 44 dígitos."), Cadastro,
                                       QStringLiteral("cfrete_chave"));
    // Nine digits from position 25, counted from 0; the conversion drops the leading zeros, so
    // "000012345" equals the number 12345.
    const QString numeroChave = QString::number(chave.mid(25, 9).toLongLong());
    if (numeroChave != QString::number(numero))
        throw TRecusaConhecimentoFrete(
            QStringLiteral("Número de conhecimento na chave diferente do número de conhecimento informado.") + CRLF
                + QStringLiteral("Número da conhecimento na chave  :") + numeroChave + CRLF
                + QStringLiteral("Número da conhecimento informado :") + QString::number(numero),
            Cadastro, QStringLiteral("cfrete_chave"));
    // Converted in the same way, "001" becoming "1", but compared with the series as text: the
    // bill's series must be typed without leading zeros.
    const QString serieChave = QString::number(chave.mid(22, 3).toInt());
    if (serieChave != serie)
        throw TRecusaConhecimentoFrete(QStringLiteral("Série do conhecimento na chave diferente da série informada.")
                                           + CRLF + QStringLiteral("Série na chave  :") + serieChave + CRLF
                                           + QStringLiteral("Série informada :") + serie,
                                       Cadastro, QStringLiteral("cfrete_chave"));
    // The 14 digits in the key are compared as they stand, so the carrier's document must be
    // stored as digits without punctuation.
    const QString cnpj =
        AbrirConsultaValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), fornecedor).toString().trimmed();
    if (chave.mid(6, 14) != cnpj)
        throw TRecusaConhecimentoFrete(
            QStringLiteral("CNPJ do fornecedor do conhecimento na chave diferente do fornecedor informado.") + CRLF
                + QStringLiteral("fornecedor na chave  :") + chave.mid(6, 14) + CRLF
                + QStringLiteral("fornecedor informada :") + cnpj,
            Cadastro, QStringLiteral("cfrete_chave"));
}

// True while no title under the bill's account entry is in one of the three listed states. It goes
// by the key rather than the id, so callers pass the values stored in the database, not those
// being typed; a bill without entry or titles gives true.
bool PodeAlterarFinanceiro(int Numero, const QString& Serie, int Fornecedor, int Empresa)
{
    return !ExisteRegistro(QStringLiteral("select 1 from doc join cde on cdedoccod = doccod and cdecprpgcprempparcod = "
                                          "docempparcod join cpr on cprcod = cdecprpgcprcod and cprempparcod = "
                                          "cdecprpgcprempparcod where docempparcod = :0 and cprdocnum = :1 and "
                                          "cprdocserie = :2 and cprparcod = :3 and cprempparcod = :4 and cprmodg = "
                                          "'CT' and docsta in ('AN','BA','CS')"),
                           QVariantList{Empresa, Numero, Serie.trimmed(), Fornecedor, Empresa});
}

int GravarConhecimentoFrete(TDMCFrete& DM, bool CalculaCusto)
{
    TQuery& c = DM.QCFrete;
    // Rows still being edited are posted first, so that the checks and the update see what was
    // typed last.
    if (c.IsEditing())
        c.Post();
    if (DM.QCfpg.IsEditing())
        DM.QCfpg.Post();
    // Decided before the id is drawn: inside the transaction the id becomes positive, and the
    // error handler still has to know that the bill was new.
    const bool novo = c[u"cfrete_id"].AsInteger() <= 0;
    const QList<int> notas = DM.Notas();
    VerificarConhecimentoFrete(c, notas, novo);
    RegistroOperacaoFiscal operacao;
    CarregarOperacaoFiscal(c[u"cfrete_opnfcod"].AsInteger(), operacao);
    try {
    TControleTransacao::Executar(&DM, [&] {
        const TChaveGravada antes = LerChaveGravada(c[u"cfrete_id"].AsInteger());
        // An id without a stored row means the bill was deleted elsewhere while open here; going
        // on would write installments and links for a bill that no longer exists.
        if (!novo && !antes.Existe)
            Falhar(QStringLiteral("O Conhecimento de Frete %1 foi excluído em outra estação.")
                       .arg(c[u"cfrete_id"].AsInteger()));
        // Judged by the stored key and only after the lock. A settled bill can still be saved when
        // just other fields changed, as GerarFinanceiro then leaves the entry alone.
        if (antes.Existe && !PodeAlterarFinanceiro(antes.Numero, antes.Serie, antes.Fornecedor, antes.Empresa)
            && (DM.QCfpg.UpdatesPending() || antes.Numero != c[u"cfrete_conhecimento"].AsInteger()
                || antes.Serie != c[u"cfrete_serie"].AsString().trimmed()
                || antes.Fornecedor != c[u"cfrete_fornecedor_cod"].AsInteger()))
            Falhar(QStringLiteral("O Financeiro desse Conhecimento de Frete já foi baixado: número, série, fornecedor "
                                  "e parcelas não podem ser alterados."));
        // Uses the stored company, under which the links and the stock values were written.
        if (antes.Existe)
            DesfazerRateioFrete(c[u"cfrete_id"].AsInteger(), antes.Empresa);
        // Drawn just before the insert, so a bill refused by the checks uses up no number; the
        // installments and invoice links written next need it.
        if (novo) {
            c.Edit();
            c[u"cfrete_id"].SetAsLargeInt(ObterProximoValorSequencia(QStringLiteral("seq_cfrete")));
            c.Post();
        }
        TControleTransacao::AplicarAtualizacoes(&c, {&c}); // joins the save's transaction
        const int id = c[u"cfrete_id"].AsInteger();
        GerarFinanceiro(DM, antes, operacao);
        VincularNotas(id, c[u"cfrete_empparcod"].AsInteger(), notas);
        // Without cost calculation the invoices are linked all the same, but their items keep the
        // zero freight left by the undoing above.
        if (CalculaCusto)
            RatearFrete(id, c[u"cfrete_empparcod"].AsInteger(), c[u"cfrete_comp_totalserv"].AsDecimal(), notas);
    });
    } catch (...) {
        // Rolled back: a new bill is new again, its drawn id given up.
        if (novo && c[u"cfrete_id"].AsInteger() > 0) {
            // Without this reset a second attempt would take the bill for an existing one and fail
            // as deleted elsewhere.
            c.RetomarEdicao();
            c[u"cfrete_id"].SetAsInteger(0);
            c.Post();
        }
        throw;
    }
    // Reached only after the transaction succeeded: on a failure the changes stay pending and can
    // be sent again.
    c.CommitUpdates();
    DM.QCfpg.CommitUpdates();
    const int id = c[u"cfrete_id"].AsInteger();
    // Reads the bill back, so the screen shows what the database holds.
    DM.Abrir(id);
    return id;
}

// Undoes in the order the data depends on: the apportionment is found through the invoice links,
// the entry through the stored key, and the installments go before the bill they point to. A
// refusal is thrown within the transaction and leaves the bill on screen.
void ExcluirConhecimentoFrete(TDMCFrete& DM)
{
    const int id = DM.Id();
    if (id <= 0)
        return;
    TControleTransacao::Executar(&DM, [&] {
        const TChaveGravada antes = LerChaveGravada(id);
        // Already deleted by another workstation: the goal is met, so no error is raised and the
        // screen is simply emptied.
        if (!antes.Existe)
            return;
        if (!PodeAlterarFinanceiro(antes.Numero, antes.Serie, antes.Fornecedor, antes.Empresa))
            throw TRecusaConhecimentoFrete(
                QStringLiteral("Exclusão Rejeitada. O Financeiro desse Conhecimento de Frete já foi baixado!") + CRLF
                    + QStringLiteral("Se deseja realmente excluí-lo, estorne as baixas do mesmo e tente novamente."),
                Cadastro);
        DesfazerRateioFrete(id, antes.Empresa);
        CancelarFinanceiro(antes.Numero, antes.Serie, antes.Fornecedor, antes.Empresa);
        ExecutarComando(QStringLiteral("delete from cfpg where cfpg_cfrete_id = :0"), id);
        ExecutarComando(QStringLiteral("delete from cfrete where cfrete_id = :0"), id);
    });
    DM.Abrir(0);
}

} // namespace tavoren
