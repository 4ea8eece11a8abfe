// The producer invoice's save, deletion and print. Each of save and deletion is one transaction: the invoice's own
// rows written here, the stock only through the stock functions (lines in product order, each with its movement),
// the payable with its installments and titles only through the finance services. A failure writes nothing, says
// why and leaves the invoice as typed.

#include "UnFormNFProd.h"

#include "finance/services/UnTitulosContaPagar.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/Database.h"
#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"
#include "goods/services/UnConferenciaNotaEntrada.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "products/policies/UnPoliticaCusto.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

// The routine name that both save and deletion put on their stock movements and inside the history
// text, so the two sides of one invoice can be matched by it.
const char* const kRotina = "ENTRADA DE NOTA FISCAL DE PRODUTOR";

// Copies the invoice key into a child row, the prefix choosing the columns: "nfi" fills nfinfnum,
// "nfpg" fills nfpgnfnum. The list must hold number, series, partner and company in that order, as
// ChavesNota gives it, and the row must already be in edit, which both callers see to.
void Carimbar(TDataSet& d, const QString& prefixo, const QVariantList& chaves)
{
    d[prefixo + QLatin1String("nfnum")].SetValue(chaves.value(0));
    d[prefixo + QLatin1String("nfserie")].SetValue(chaves.value(1));
    d[prefixo + QLatin1String("nfparcod")].SetValue(chaves.value(2));
    d[prefixo + QLatin1String("nfempparcod")].SetValue(chaves.value(3));
}

// The item's accounting cost per stock unit: products, substitution tax, IPI and other expenses less the discount,
// without the ICMS an operation of the books credits.
double CustoUnidade(const TDataSet& i, const QString& status)
{
    // Quantity in stock units, a multiplier under 1 counting as 1: 10 packages of 12 make 120, and
    // 10 with no multiplier stay 10.
    const double base = i[u"nfiqtde"].AsFloat() * std::max(1.0, i[u"nfipuvemult"].AsFloat());
    TPoliticaCusto politica(0, 0);
    politica.ValorItem = i[u"nfivt"].AsFloat();
    politica.ValorST = i[u"nfivret"].AsFloat();
    politica.ValorIPI = i[u"nfivipi"].AsFloat();
    politica.ValorOutrasDesp = i[u"nfivodesp"].AsFloat();
    politica.ValorDesconto = i[u"nfivdesc"].AsFloat();
    politica.Quantidade = i[u"nfiqtde"].AsFloat();
    politica.Multiplicador = std::max(1.0, i[u"nfipuvemult"].AsFloat());
    // Only the exact status "G" passes false here; "GC" passes true like the other statuses.
    politica.InformarCreditaICMS(status != QLatin1String("G"));
    // The rate is a percentage, and the value is rounded to cents before it enters the cost: 12 on
    // a base of 1000.00 gives 120.00.
    politica.InformarValorICMS(ArredondarValor(i[u"nfialiqicms"].AsFloat() / 100 * i[u"nfivbcicms"].AsFloat(), 2));
    politica.InformarCreditaPisCofins(false);
    // The policy returns the cost of the whole line, so it is divided by the stock units and kept
    // to four decimals: 500.00 over 120 units gives 4.1667. A line with no quantity costs 0
    // instead of dividing by zero.
    return base > 0 ? ArredondarValor(politica.CalcularCustoContabil() / base, 4) : 0;
}

} // namespace

// Adds up the cached items and sets the header totals from them. ConferirNota calls it on the way
// to the save, so the posted totals match the items as they then stand, whatever the header held
// before.
void TFormNFProd::CalcularTotaisNota()
{
    double vp = 0, bc = 0, icms = 0, bcSub = 0, sub = 0, desp = 0, ipi = 0;
    QueryNFI.VisitarRegistros([&](bool) {
        const TDataSet& i = QueryNFI;
        vp += i[u"nfivt"].AsFloat() - i[u"nfivdesc"].AsFloat();
        // Other expenses join the ICMS base item by item, because each item has its own rate: a
        // base of 1000.00 with 50.00 of expenses at 12 adds 1050.00 to the base and 126.00 to the
        // tax.
        const double base = i[u"nfivbcicms"].AsFloat() + i[u"nfivodesp"].AsFloat();
        bc += base;
        icms += base * i[u"nfialiqicms"].AsFloat() / 100;
        bcSub += i[u"nfivbcicmsret"].AsFloat();
        sub += i[u"nfivret"].AsFloat();
        desp += i[u"nfivodesp"].AsFloat();
        ipi += i[u"nfivipi"].AsFloat();
    });
    TDataSet& nf = QueryNF;
    // The sums are rounded once, here, and not per item: three items with 0.004 of tax each add up
    // to 0.012 and give 0.01, where rounding each first would give 0.00.
    nf[u"nfvp"].SetAsFloat(ArredondarValor(vp, 2));
    nf[u"nfbcicms"].SetAsFloat(ArredondarValor(bc, 2));
    nf[u"nfvicms"].SetAsFloat(ArredondarValor(icms, 2));
    nf[u"nfbcicmssub"].SetAsFloat(ArredondarValor(bcSub, 2));
    nf[u"nfvicmssub"].SetAsFloat(ArredondarValor(sub, 2));
    nf[u"nfvodesp"].SetAsFloat(ArredondarValor(desp, 2));
    nf[u"nfvipi"].SetAsFloat(ArredondarValor(ipi, 2));
    // The item discounts are already out of vp, so only the header's own nfvodesc is subtracted,
    // and ICMS is not added. With vp 990.00, expenses 50.00, IPI 20.00, substitution tax 30.00 and
    // the other header values at zero, the total is 1090.00.
    nf[u"nfvc"].SetAsFloat(ArredondarValor(vp + nf[u"nfvf"].AsFloat() + nf[u"nfvs"].AsFloat() + desp + ipi + sub
                                               - nf[u"nfvodesc"].AsFloat(),
                                           2));
}

// Stops at the first failed check, after showing its message. It also completes the header on the
// way (totals, nf_p_form, nfdevpar), and GravarNota posts those values, so the save must not skip
// it.
bool TFormNFProd::ConferirNota()
{
    TDataSet& nf = QueryNF;
    const auto recusar = [](const char* texto) {
        MostrarMensagem(QString::fromUtf8(texto), tmAdvertencia);
        return false;
    };
    if (nf[u"nfopnfcod"].AsInteger() <= 0)
        return recusar("Informe a operação da nota fiscal.");
    if (QueryNFI.IsEmpty())
        return recusar("Informe os itens da nota fiscal.");
    // The dates are compared only when both are filled in; a missing one is left to the required
    // fields below, which name it. Equal dates pass.
    if (!nf[u"nfdemi"].IsNull() && !nf[u"nfdsai"].IsNull() && nf[u"nfdsai"].AsDate() < nf[u"nfdemi"].AsDate())
        return recusar("Data de emissão não pode ser posterior à data de saída.");
    CalcularTotaisNota();
    // GravarNota takes the status, the accounts and the CV and GeraCPR switches from m_operacao,
    // so it must describe the code now in the header; a stale record would post stock and payable
    // by another operation's rules.
    if (m_operacao.Codigo != nf[u"nfopnfcod"].AsInteger())
        CarregarOperacaoFiscal(nf[u"nfopnfcod"].AsInteger(), m_operacao);
    nf[u"nf_p_form"].SetAsString(m_operacao.Status == QLatin1String("C") || m_operacao.Status == QLatin1String("GC")
                                     ? QStringLiteral("S")
                                     : QStringLiteral("N"));
    nf[u"nfdevpar"].SetValue(nf[u"nfparcod"].Value());
    // Every required field before the number is taken: a refused save uses none.
    const std::pair<const char16_t*, const char*> obrigatorios[] = {
        {u"nfempparcod", "Empresa"}, {u"nfparcod", "Parceiro"},    {u"nfdemi", "Emissão"},
        {u"nfdsai", "Saída"},        {u"nfdlan", "Lançamento"}};
    // Integer fields must be above zero as well as filled in, so company 0 is refused like an
    // empty one; the other types only need a value.
    for (const auto& [campo, titulo] : obrigatorios)
        if (nf[campo].IsNull() || (nf[campo].DataType() == TFieldType::ftInteger && nf[campo].AsInteger() <= 0)) {
            MostrarMensagem(QStringLiteral("O campo \"%1\" deve ser informado.").arg(QString::fromUtf8(titulo)),
                            tmAdvertencia);
            return false;
        }
    return true;
}

// Works only while an invoice is being inserted; with a saved one on screen it does nothing. The
// checks run before GravarNota opens its transaction, so their messages hold no lock.
void TFormNFProd::tbGravarClick()
{
    if (!Inserindo())
        return;
    QueryNF.UpdateRecord();
    // The operation or supplier left focused holds a code that must exist.
    if (QWidget* w = focusWidget()) {
        const QString nome = w->objectName();
        if (nome == QLatin1String("DBEditOperacao") || nome == QLatin1String("DBEditForn")) {
            try {
                // A code that does not exist is reported by an exception; its text is shown and
                // the save ends before a number is asked for.
                Componentes.ValidarCodigoExistente(w);
            } catch (const std::exception& e) {
                MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
                return;
            }
        }
    }
    if (ConferirNota())
        GravarNota();
}

bool TFormNFProd::GravarNota()
{
    TDataSet& nf = QueryNF;
    const int empresa = nf[u"nfempparcod"].AsInteger(), parceiro = nf[u"nfparcod"].AsInteger();
    const QString observacao = MemoObs->toPlainText();
    const QString sta = m_operacao.Status;
    const bool vendavel = sta == QLatin1String("G") || sta == QLatin1String("GC");
    // The refusal is only noted inside the handlers and shown after Executar has ended, so no
    // message box waits for the user with the transaction open.
    QString recusa;
    try {
        TControleTransacao::Executar(this, [&] {
            TDatabase& db = TControleTransacao::ObterDatabase();
            // One server time serves the last entry, the payable and the status record, so they
            // agree with each other and do not depend on the station's clock.
            const QDateTime agora = ObterDataHoraServidor();
            // The company's own numbering, taken last among the checks: a failure below gives it back.
            const NumeroSerieNota ns = ProximoNumeroSerieNota(empresa, m_operacao.Codigo);
            if (ns.Numero <= 0)
                throw std::runtime_error("A operação não tem numeração de notas fiscais nesta empresa.");
            if (!nf.IsEditing())
                nf.Edit();
            nf[u"nfnum"].SetAsInteger(ns.Numero);
            nf[u"nfserie"].SetAsString(ns.Serie);
            // The internal code that ties the rest to the invoice: stock movements carry it as
            // Documento and the payable as Nota, and the deletion reads it back to undo both.
            const int nota = int(ObterProximoValorSequencia(QStringLiteral("nf_nfcod_seq")));
            nf[u"nfcod"].SetAsInteger(nota);
            // The memo is written to the field only when its text differs from the remembered one,
            // so an untouched note leaves the field alone.
            if (observacao != m_observacao)
                nf[u"nfobs"].SetAsString(observacao);
            // Post ends the edit in the cache and ApplyUpdates sends the row to the database. The
            // header goes before the items and installments that carry its key.
            nf.Post();
            QueryNF.ApplyUpdates();
            // Read only now, because number and series were set just above; taken earlier, the key
            // stamped on the child rows would lack them.
            const QVariantList chaves = ChavesNota();
            // Items, with their cost per stock unit; the stock lines in product order.
            QList<TEntradaEstoqueNota> movimentos;
            for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
                TDataSet& i = QueryNFI;
                i.Edit();
                Carimbar(i, QStringLiteral("nfi"), chaves);
                i[u"nficre"].SetAsFloat(CustoUnidade(i, sta));
                i.Post();
                // No direction is set here, so the entry keeps the default of its type; the
                // deletion fills the same type with "S" to reverse it.
                TEntradaEstoqueNota e;
                e.Empresa = empresa;
                e.Produto = i[u"nfipprocod"].AsInteger();
                e.Embalagem = i[u"nfipuvessegcod"].AsInteger();
                e.Unidade = i[u"nfipuveun"].AsString();
                e.Multiplicador = std::max(1.0, i[u"nfipuvemult"].AsFloat());
                e.Quantidade = i[u"nfiqtde"].AsFloat();
                e.StatusOperacao = sta;
                // Goods of the sale stock wait blocked for the release, as the last entry.
                e.QuantidadeBloqueada = vendavel ? e.Quantidade : 0;
                e.Rotina = QString::fromUtf8(kRotina);
                // Number 152 with series "1 " ends the text in "NF 152/1". The series is trimmed
                // for this text only; the other uses keep it as numbered.
                e.Historico = QStringLiteral("%1 NF %2/%3").arg(e.Rotina).arg(ns.Numero).arg(ns.Serie.trimmed());
                e.Documento = nota;
                e.Usuario = Sessao().Usuario;
                e.Parceiro = parceiro;
                e.Operacao = m_operacao.Codigo;
                if (vendavel) {
                    e.UltimaEntradaNumero = ns.Numero;
                    e.UltimaEntradaSerie = ns.Serie;
                    e.UltimaEntradaData = agora.date();
                }
                // The cost reaches the stock only under CV, and the deletion tests the same switch
                // before restoring the earlier cost. The two conditions have to change together.
                if (m_operacao.CV)
                    e.CustoEntrada = i[u"nficre"].AsFloat();
                movimentos << e;
            }
            QueryNFI.ApplyUpdates();
            // Lines of the same product keep their item order. The deletion also hands over its
            // lines by ascending product, so two stations working on the same products take them
            // in the same sequence instead of each waiting for the other.
            std::stable_sort(movimentos.begin(), movimentos.end(),
                             [](const TEntradaEstoqueNota& a, const TEntradaEstoqueNota& b) {
                                 return a.Produto < b.Produto;
                             });
            EntrarEstoqueNotas(db, movimentos);
            // The installments and the payable they make, when the operation generates one.
            if (m_operacao.GeraCPR && !QueryNFPg.IsEmpty()) {
                TContaPagarNota c;
                c.Empresa = empresa;
                c.Nota = nota;
                c.Parceiro = parceiro;
                c.Usuario = Sessao().Usuario;
                // An account or cost centre of 0 means none and is passed as an empty variant, not
                // as code 0.
                c.ContaGerencial = m_operacao.Conta > 0 ? QVariant(m_operacao.Conta) : QVariant();
                c.CentroCusto = m_operacao.CentroCusto > 0 ? QVariant(m_operacao.CentroCusto) : QVariant();
                c.Documento = QString::number(ns.Numero);
                c.Serie = ns.Serie;
                c.NotaFiscal = QString::number(ns.Numero);
                c.NotaFiscalPorParcela = true;
                c.Emissao = nf[u"nfdemi"].AsDateTime();
                c.Lancamento = nf[u"nfdlan"].AsDateTime();
                c.Momento = agora;
                c.Observacao = QStringLiteral("Referente a entrada de Mercadoria");
                c.ObservacaoTitulo = QStringLiteral("Lancamento automatico ref entrada mercadoria");
                for (QueryNFPg.First(); !QueryNFPg.Eof(); QueryNFPg.Next()) {
                    TDataSet& p = QueryNFPg;
                    p.Edit();
                    Carimbar(p, QStringLiteral("nfpg"), chaves);
                    p.Post();
                    // The installment number comes from the position in the list, whose size is
                    // read before the append: the first gets 0 + 1 = 1, the second 2. The value
                    // travels as a decimal, not as a float, so its cents stay exact.
                    c.Parcelas.append({int(c.Parcelas.size()) + 1, p[u"nfpgdvenc"].AsDate(),
                                       p[u"nfpgv"].AsDecimal(), p[u"nfpgtccod"].AsInteger()});
                }
                QueryNFPg.ApplyUpdates();
                LancarContaPagarNota(db, c);
            }
            // Recorded inside the transaction, so a save that fails leaves no status entry behind.
            RegistrarStatusNotaFiscal(db, empresa, Sessao().Usuario, ns.Numero, ns.Serie, parceiro, agora,
                                      QStringLiteral("Entrada da Nota fiscal"), nf[u"nfsta"].AsString());
        });
    } catch (const EAbort&) {
        recusa = QStringLiteral("A nota fiscal não foi gravada.");
    } catch (const std::exception& e) {
        recusa = QStringLiteral("A nota fiscal não foi gravada.\r\n") + QString::fromUtf8(e.what());
    }
    if (!recusa.isEmpty()) {
        // Nothing was written: the invoice goes back to edit as typed, without a number.
        if (!nf.IsEditing() && nf.Active() && !nf.IsEmpty())
            nf.Edit();
        // The number belonged to the failed transaction, so the next save asks for one again.
        // Items already stamped with it need no cleaning, since Carimbar overwrites their key
        // then.
        nf[u"nfnum"].Clear();
        nf[u"nfserie"].SetAsString(QString());
        MostrarMensagem(recusa, tmAdvertencia);
        AtualizarEstado();
        return false;
    }
    // The cached changes are given up only once the transaction has succeeded; doing it inside
    // would lose the typed rows if a later step failed.
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFPg})
        q->CommitUpdates();
    m_observacao = observacao;
    // The key is taken while the header is still open, then used to read the invoice back, so the
    // screen shows what the database holds.
    const QVariantList chaves = ChavesNota();
    QueryNF.Close();
    QueryNF.Open(chaves);
    AtualizarEstado();
    return true;
}

void TFormNFProd::tbExcluirClick()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty() || QueryNF.IsEditing())
        return;
    if (ConfirmarExclusaoNotaEntrada(QueryNF[u"nfsta"].AsString().trimmed()))
        ExcluirNota();
}

// Reverses the save in one transaction: lock and recheck the invoice, take the stock back, restore
// the last entry, remove the payable, then mark the status. An exception at any step undoes the
// earlier ones.
bool TFormNFProd::ExcluirNota()
{
    const QVariantList chaves = ChavesNota();
    // The status the user saw when confirming, trimmed like the one read under the lock so that
    // padding does not count as a change.
    const QString statusLido = QueryNF[u"nfsta"].AsString().trimmed();
    const int empresa = chaves.value(3).toInt();
    RegistroOperacaoFiscal op;
    // The operation comes from the code on the invoice itself, not from m_operacao, so the
    // reversal does not depend on what the form last loaded.
    CarregarOperacaoFiscal(QueryNF[u"nfopnfcod"].AsInteger(), op);
    QString recusa;
    try {
        TControleTransacao::Executar(this, [&] {
            TDatabase& db = TControleTransacao::ObterDatabase();
            // The invoice locked and read again: another station may have released or deleted it meanwhile.
            const QVariantList r = AbrirConsultaValor(db,
                                                      QStringLiteral("select nfcod, trim(nfsta) from nf where nfnum = "
                                                                     ":0 and nfserie = :1 and nfparcod = :2 and "
                                                                     "nfempparcod = :3 for update"),
                                                      chaves)
                                       .toList();
            // A query without a row leaves the list empty, and value(0) then converts to 0, so a
            // missing invoice is refused just like one marked "EX".
            const int nota = r.value(0).toInt();
            const QString status = r.value(1).toString();
            if (nota <= 0 || status == QLatin1String("EX"))
                throw std::runtime_error("Esta nota fiscal já foi excluída em outra estação.");
            // The status decides below whether the goods are still blocked, so going on with a
            // different one than the user confirmed would reverse the wrong quantity.
            if (status != statusLido)
                throw std::runtime_error("A situação desta nota fiscal mudou enquanto era excluída (outra estação a "
                                         "atualizou). Consulte-a novamente.");
            TQuery itens;
            itens.SetDatabase(&db);
            // Nulls are settled in the query: no package becomes 0, no unit an empty text, and a
            // multiplier that is null or 0 becomes 1, so the quantity is never multiplied away.
            itens.SetSQL(QStringLiteral("select nfipprocod, coalesce(nfipuvessegcod, 0), coalesce(nfipuveun, ''), "
                                        "coalesce(nfiqtde, 0), coalesce(nullif(nfipuvemult, 0), 1) from nfi where "
                                        "nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 "
                                        "order by nfipprocod, nfipuvessegcod"));
            itens.Open(chaves);
            const bool vendavel = op.Status == QLatin1String("G") || op.Status == QLatin1String("GC");
            const QString historico = QStringLiteral("EXCLUSÃO DE %1 NF %2/%3")
                                          .arg(QString::fromUtf8(kRotina))
                                          .arg(chaves.value(0).toInt())
                                          .arg(chaves.value(1).toString().trimmed());
            QList<TEntradaEstoqueNota> movimentos;
            QList<int> produtos;
            for (itens.First(); !itens.Eof(); itens.Next()) {
                TEntradaEstoqueNota e;
                e.Empresa = empresa;
                e.Produto = itens.Fields(0).AsInteger();
                e.Embalagem = itens.Fields(1).AsInteger();
                e.Unidade = itens.Fields(2).AsString();
                e.Quantidade = itens.Fields(3).AsFloat();
                e.Multiplicador = itens.Fields(4).AsFloat();
                e.Direcao = QStringLiteral("S");
                e.DirecaoBloqueio = QStringLiteral("S");
                e.StatusOperacao = op.Status;
                // A pending invoice's goods are still blocked.
                e.QuantidadeBloqueada = vendavel && status == QLatin1String("NA") ? e.Quantidade : 0;
                e.Rotina = QString::fromUtf8(kRotina);
                e.Historico = historico;
                e.Documento = nota;
                e.Usuario = Sessao().Usuario;
                e.Parceiro = chaves.value(2).toInt();
                e.Operacao = op.Codigo;
                movimentos << e;
                produtos << e.Produto;
            }
            EntrarEstoqueNotas(db, movimentos);
            // The cost and last entry back to this company's entry before it, read while it is still live.
            if (op.CV)
                EstornarUltimaEntradaEstoque(db, empresa, produtos, nota, true);
            // The payable with its installments and titles; a title no longer open refuses the whole deletion.
            ExcluirContasPagarNota(db, empresa, nota);
            const QDateTime agora = ObterDataHoraServidor();
            RegistrarStatusNotaFiscal(db, empresa, Sessao().Usuario, chaves.value(0).toInt(),
                                      chaves.value(1).toString(), chaves.value(2).toInt(), agora,
                                      QStringLiteral("Nota Fiscal Cancelada "), QStringLiteral("EX"));
            // The invoice row is kept and only changes status, which is how a second deletion
            // recognises it. The company comes first in this statement, so the parameters get
            // their own list instead of the key list used above.
            ExecutarComando(db,
                            QStringLiteral("Update nf set nfsta = 'EX' where nfempparcod=:0 and nfnum=:1 and "
                                           "nfserie=:2 and nfparcod=:3 "),
                            QVariantList{empresa, chaves.value(0), chaves.value(1), chaves.value(2)});
        });
    } catch (const EAbort&) {
        // An abort ends without a message, and the invoice stays on screen.
        return false;
    } catch (const std::exception& e) {
        recusa = QStringLiteral("Ocorreu erro ao tentar excluir nota.\r\n") + QString::fromUtf8(e.what());
    }
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return false;
    }
    MostrarMensagem(QStringLiteral("Nota Excluída."), tmInformacao);
    QueryNF.Close();
    QueryNF.Open(QVariantList{0, QString(), 0, 0});
    return true;
}

// Only a saved invoice is printed: one being typed has no number yet, and the selection below
// finds it by number, series, supplier and company.
void TFormNFProd::tbImprimirClick()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty() || QueryNF.IsEditing())
        return;
    const QVariant escolha = MostrarEscolhaImpressora(QStringLiteral("Imprimir"));
    // No printer chosen means the user gave up, so nothing is sent and no wait window opens.
    if (!escolha.isValid())
        return;
    TSelecaoNotasFormulario s;
    s.Empresa = QueryNF[u"nfempparcod"].AsInteger();
    s.Natureza = u'E';
    s.Numeros = {QueryNF[u"nfnum"].AsInteger()};
    s.Serie = QueryNF[u"nfserie"].AsString();
    s.Parceiro = QueryNF[u"nfparcod"].AsInteger();
    TOpcoesImpressaoFormulario o;
    o.Impressora = escolha.toList().value(0).toString();
    MostrarAguarde(0);
    // Closes the wait window on every way out of the method, including after a printing error.
    const auto fechar = qScopeGuard([] { FecharAguarde(); });
    try {
        ImprimirNotasFormulario(s, o);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
