// The save of the entry note against its purchase order (TFormNFPedCompra::GravarNota): one transaction, its locks
// taken in the program's order - the order's row (refused unless still open), the note (its unique key refuses a
// supplier's invoice entered twice), the lots, then the stock rows in product order. The stock moves through the
// stock functions, the payables through the finance services' routine of an invoice's accounts, the adjustment's
// number through its numbering routine; a failure writes nothing and leaves the note as typed.

#include "UnNFPedCompra.h"

#include "finance/services/UnTitulosContaPagar.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/Database.h"
#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "products/policies/UnPoliticaCusto.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

const char* const kHistoricoNota = "Nota Fiscal Lançada na Tela de Entrada de Nota com Pedido de Compra ";
const char* const kRotina = "ENTRADA DE MERCADORIA";

TDecimal Decimal(const TField& f) { return f.AsDecimal(); }

} // namespace

bool TFormNFPedCompra::GravarNota()
{
    TDataSet& nf = QueryNF;
    const int empresa = nf[u"nfempparcod"].AsInteger();
    const int pedido = QueryPC.Active() && !QueryPC.IsEmpty() ? QueryPC[u"pccod"].AsInteger() : 0;
    const QString tipo = m_operacao.Tipo, sta = m_operacao.Status;
    const bool bloqueia = BloqueiaEntradaAteLiberacao(sta, tipo);
    const QVariant numeroAntes = nf[u"nfnum"].Value(), serieAntes = nf[u"nfserie"].Value();
    const QString observacao = MemoObs->toPlainText();
    QString recusa;
    bool gravou = false;
    std::unique_ptr<TXMLEntradaGuardado> xml; // removed with its temporary file when the save rolls back
    try {
        TControleTransacao::Executar(this, [&] {
            const QDateTime agora = Agora();
            // 1. The order: two clerks entering notes of one order, the second finds it invoiced.
            const QString situacao = AbrirConsultaValor(QStringLiteral("select pcsta from pc where pccod = :0 and "
                                                                       "pcempparcod = :1 for update"),
                                                        QVariantList{pedido, empresa})
                                         .toString()
                                         .trimmed();
            if (situacao != QLatin1String("AA"))
                throw std::runtime_error(QStringLiteral("O pedido de compra %1 não está mais em aberto (faturado ou "
                                                        "excluído em outra estação).")
                                             .arg(pedido)
                                             .toStdString());
            // 2. An adjustment's number and series from its numbering, inside the transaction: a save that fails
            // gives the number back.
            if (tipo == QLatin1String("AJ")) {
                const NumeroSerieNota ns = ProximoNumeroSerieNota(empresa, m_operacao.Codigo);
                nf[u"nfnum"].SetAsInteger(ns.Numero);
                nf[u"nfserie"].SetAsString(ns.Serie);
            }
            const int numero = nf[u"nfnum"].AsInteger(), parceiro = nf[u"nfparcod"].AsInteger();
            const QString serie = nf[u"nfserie"].AsString();
            // 3. The note, its code from its sequence and its observation (when changed) in the one insert.
            const int nota = int(ObterProximoValorSequencia(QStringLiteral("nf_nfcod_seq")));
            nf[u"nfcod"].SetAsInteger(nota);
            if (observacao != m_observacao)
                nf[u"nfobs"].SetAsString(observacao);
            // The capture log, when a capture ran, in the same insert.
            if (!m_logXML.isEmpty())
                nf[u"nf_html_importacao"].SetAsString(m_logXML.join(u'\n'));
            nf.Post();
            QueryNF.ApplyUpdates();
            // 4. Items: their keys, their cost per base unit (what the stock and the release take) and the vendor
            // charges.
            TDecimal vendor;
            struct TLinha {
                int produto, embalagem;
                QString unidade;
                double mult, qtde, custo;
            };
            QList<TLinha> linhas;
            const QHash<int, QPair<double, double>> precos = PrecosMargensEstoque(empresa);
            QHash<int, QPair<QString, QString>> embalagens;
            {
                QList<int> codigos;
                for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next())
                    if (QueryNFI[u"nfiuvecod"].AsInteger() > 0)
                        codigos << QueryNFI[u"nfiuvecod"].AsInteger();
                if (!codigos.isEmpty()) {
                    TQuery u{QStringLiteral("select uvecod, coalesce(uvedes, ''), coalesce(trim(uveun), '') from uve where "
                                            "uvecod = any(cast(:0 as integer[]))")};
                    u.Open({ListaInteiros(codigos)});
                    for (u.First(); !u.Eof(); u.Next())
                        embalagens.insert(u.Fields(0).AsInteger(), {u.Fields(1).AsString(), u.Fields(2).AsString()});
                }
            }
            for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
                TDataSet& i = QueryNFI;
                i.Edit();
                CarimbarChavesNota(i, QStringLiteral("nfi"), empresa, parceiro, numero, serie);
                const double mult = i[u"nfipuvemult"].AsFloat() > 0 ? i[u"nfipuvemult"].AsFloat() : 1;
                const double base = i[u"nfiqtde"].AsFloat() * mult;
                // The line's cost into stock by the cost policy, from the values the note carries (no supplier's
                // entry-cost rule: the order priced them): products, freight, insurance, ST, IPI and the expenses
                // shared and distributed over it, less the discount; the accounting cost without the ICMS credited
                // by a fiscal operation.
                TPoliticaCusto politica(0, 0);
                politica.ValorItem = i[u"nfivt"].AsFloat();
                politica.ValorFrete = i[u"nfi_frete"].AsFloat();
                politica.ValorSeguro = i[u"nfi_seguro"].AsFloat();
                politica.ValorST = i[u"nfivret"].AsFloat();
                politica.ValorIPI = i[u"nfivipi"].AsFloat();
                politica.ValorOutrasDesp = i[u"nfivdesprat"].AsFloat();
                politica.ValorDespNaoRateada = i[u"nfivdespnrat"].AsFloat();
                politica.ValorDesconto = i[u"nfivdesc"].AsFloat();
                politica.Quantidade = i[u"nfiqtde"].AsFloat();
                politica.Multiplicador = mult;
                politica.InformarCreditaICMS(sta != QLatin1String("G"));
                politica.InformarValorICMS(
                    ArredondarValor(i[u"nfialiqicms"].AsFloat() / 100 * i[u"nfivbcicms"].AsFloat(), 2));
                politica.InformarCreditaPisCofins(false);
                const double real = politica.CalcularCustoContabil();
                const double custo = politica.PoliticaContabil.CustoCompra;
                i[u"nficustocompra"].SetAsFloat(custo);
                i[u"nficustoreal"].SetAsFloat(ArredondarValor(real, 4));
                i[u"nficre"].SetAsFloat(base > 0 ? ArredondarValor(custo / base, 4) : 0);
                // The suggested price per base unit: the product's own price when it has one, else its entry cost
                // with the product's margin; the release forms the book's suggestions (nfisugpr) later.
                const QPair<double, double> pm = precos.value(i[u"nfipprocod"].AsInteger());
                i[u"nfivvsug"].SetAsFloat(pm.first > 0   ? pm.first
                                          : pm.second > 0 && base > 0
                                              ? ArredondarValor(custo / base * (1 + pm.second / 100), 4)
                                              : 0);
                i[u"nfivlunit"].SetAsFloat(i[u"nfiqtde"].AsFloat() > 0
                                               ? ArredondarValor(i[u"nfivt"].AsFloat() / i[u"nfiqtde"].AsFloat(), 4)
                                               : 0);
                i[u"nficadhorario"].SetAsDateTime(agora);
                // The line's PIS/COFINS situation also where the other entries keep theirs: the supplier returns
                // and the entries' maintenance read it there.
                QString cst = i[u"nfipis_cst"].AsString().trimmed();
                if (cst.isEmpty())
                    cst = i[u"nficofins_cst"].AsString().trimmed();
                i[u"nficstpiscofinscod"].SetValue(cst.isEmpty() ? QVariant() : QVariant(cst));
                // The packaging's description and unit beside its code, as the other entries keep them: the
                // supplier returns and their NF-e take the unit from there.
                if (i[u"nfiuveun"].AsString().trimmed().isEmpty() && i[u"nfiuvecod"].AsInteger() > 0) {
                    const QPair<QString, QString> uve = embalagens.value(i[u"nfiuvecod"].AsInteger());
                    i[u"nfiuvedes"].SetAsString(uve.first);
                    i[u"nfiuveun"].SetAsString(uve.second);
                }
                i.Post();
                vendor = vendor + TDecimal::DeTexto(QString::number(
                                      ArredondarValor(i[u"nfivendor"].AsFloat() / 100 * i[u"nfivt"].AsFloat(), 4), 'f', 4))
                                      .value_or(TDecimal());
                linhas.append({i[u"nfipprocod"].AsInteger(), i[u"nfiuvecod"].AsInteger(), i[u"nfipuveun"].AsString(),
                               mult, i[u"nfiqtde"].AsFloat(), base > 0 ? custo / base : 0});
            }
            QueryNFI.ApplyUpdates();
            // The payable of a document of this entry: its operation's account and cost centre, the note's issue
            // and entry dates, the note's number in its texts.
            const auto conta = [&](const RegistroOperacaoFiscal& op, const QString& modelo, int credor, int documento,
                                   const QString& serieDocumento) {
                TContaPagarNota c;
                c.Empresa = empresa;
                c.Nota = nota;
                c.Parceiro = credor;
                c.Usuario = Sessao().Usuario;
                c.ContaGerencial = op.Conta > 0 ? QVariant(op.Conta) : QVariant();
                c.CentroCusto = op.CentroCusto > 0 ? QVariant(op.CentroCusto) : QVariant();
                c.Modelo = modelo;
                c.Documento = QString::number(documento);
                c.Serie = serieDocumento;
                c.Emissao = nf[u"nfdemi"].AsDateTime();
                c.Lancamento = QDateTime(nf[u"nfdlan"].AsDate(), QTime(0, 0));
                c.Momento = agora;
                c.NotaFiscal = QString::number(numero);
                c.NotaFiscalPorParcela = true;
                return c;
            };
            // 5. Other documents and their payables.
            for (QueryNFOD.First(); !QueryNFOD.Eof(); QueryNFOD.Next()) {
                TDataSet& d = QueryNFOD;
                d.Edit();
                CarimbarChavesNota(d, QStringLiteral("nfod"), empresa, parceiro, numero, serie);
                d.Post();
                RegistroOperacaoFiscal od;
                CarregarOperacaoFiscal(d[u"nfodopnfcod"].AsInteger(), od);
                if (!od.GeraCPR)
                    continue;
                TContaPagarNota c = conta(od, QStringLiteral("OD"), d[u"nfodforparcod"].AsInteger(),
                                          d[u"nfodnum"].AsInteger(), d[u"nfodserie"].AsString());
                c.Observacao = QStringLiteral("Referente a despesas de entrada de Mercadorias");
                c.ObservacaoTitulo = QStringLiteral("Lancamento automatico ref despesas entrada mercadoria");
                c.Parcelas = {{1, d[u"nfoddvenc"].AsDate(), Decimal(d[u"nfodvc"]), d[u"nfodtccod"].AsInteger()}};
                LancarContaPagarNota(dbkuo(), c);
            }
            QueryNFOD.ApplyUpdates();
            // 6. The note's installments and its payable, only when its operation generates one.
            if (m_operacao.GeraCPR) {
                TContaPagarNota c = conta(m_operacao, QStringLiteral("NF"), parceiro, numero, serie);
                c.Observacao = QStringLiteral("Referente a entrada de Mercadoria");
                c.ObservacaoTitulo = QStringLiteral("Lancamento automatico ref entrada mercadoria");
                c.DiasAtraso = nf[u"nfqtdediasp"].AsInteger();
                c.Vendor = vendor;
                for (QueryNFPg.First(); !QueryNFPg.Eof(); QueryNFPg.Next()) {
                    TDataSet& p = QueryNFPg;
                    p.Edit();
                    CarimbarChavesNota(p, QStringLiteral("nfpg"), empresa, parceiro, numero, serie);
                    p.Post();
                    c.Parcelas.append({int(c.Parcelas.size()) + 1, p[u"nfpgdvenc"].AsDate(), Decimal(p[u"nfpgv"]),
                                       p[u"nfpgtccod"].AsInteger()});
                }
                QueryNFPg.ApplyUpdates();
                LancarContaPagarNota(dbkuo(), c);
            }
            // 7. The note's status period.
            RegistrarStatusNotaFiscal(numero, serie, parceiro, agora, QString::fromUtf8(kHistoricoNota),
                                      nf[u"nfsta"].AsString());
            // 8. The order settled: every item with its entry quantity (0 for those not received), "FT"; one
            // statement for all items (an order holds one item per product).
            QList<int> produtos;
            QList<double> quantidades;
            double total = 0;
            for (QueryPCI.First(); !QueryPCI.Eof(); QueryPCI.Next()) {
                produtos.append(QueryPCI[u"pciprocod"].AsInteger());
                quantidades.append(QueryPCI[u"pciqtdeent"].AsFloat());
                total += QueryPCI[u"pciprcompra"].AsFloat();
            }
            const int itens = int(produtos.size());
            ExecutarComando(QStringLiteral("update pci set pciqtdeent = v.qtde, pcidue = :0 from unnest(cast(:1 as "
                                           "integer[]), cast(:2 as numeric[])) as v(produto, qtde) where pciprocod = "
                                           "v.produto and pcipccod = :3 and pcipcempparcod = :4"),
                            QVariantList{agora.date(), ListaInteiros(produtos), ListaNumeros(quantidades), pedido,
                                         empresa});
            ExecutarComando(QStringLiteral("update pc set pcsta = :0, pc_pcsobs = :1, pcfunparcod = :2, "
                                           "pcqtdetitensent = :3, pcvtent = :4 where pccod = :5 and pcempparcod = :6"),
                            QVariantList{QStringLiteral("FT"),
                                         QStringLiteral("Pedido Faturado na tela de Entrada de Pedido de compra."),
                                         Sessao().Usuario, itens, ArredondarValor(total, 2), pedido, empresa});
            RecalcularEstoqueCompra(dbkuo(), empresa);
            // 9. Lots, then the stock rows in product order.
            const QString rotina = QString::fromUtf8(kRotina);
            const QString historico = QStringLiteral("%1 NF %2/%3").arg(rotina).arg(numero).arg(serie.trimmed());
            if (m_controleLote)
                GravarLotesNota(nota, rotina, historico);
            std::stable_sort(linhas.begin(), linhas.end(),
                             [](const TLinha& a, const TLinha& b) { return a.produto < b.produto; });
            QList<TEntradaEstoqueNota> movimentos;
            for (const TLinha& l : linhas) {
                TEntradaEstoqueNota e;
                e.Empresa = empresa;
                e.Produto = l.produto;
                e.Embalagem = l.embalagem;
                e.Unidade = l.unidade;
                e.Multiplicador = l.mult;
                e.Quantidade = l.qtde;
                e.StatusOperacao = sta;
                e.QuantidadeBloqueada = bloqueia ? l.qtde : 0;
                e.Rotina = rotina;
                e.Historico = historico;
                e.Documento = nota;
                e.Usuario = Sessao().Usuario;
                e.Parceiro = parceiro;
                e.Operacao = m_operacao.Codigo;
                // An ordinary entry of the sale stock is the product's last entry; a cost-moving one gives its cost
                // (the cost it replaces kept).
                if (bloqueia) {
                    e.UltimaEntradaNumero = numero;
                    e.UltimaEntradaSerie = serie;
                    e.UltimaEntradaData = agora.date();
                }
                if (m_operacao.CV)
                    e.CustoEntrada = ArredondarValor(l.custo, 4);
                movimentos << e;
            }
            EntrarEstoqueNotas(dbkuo(), movimentos);
            // Last before the commit: the supplier's file written whole, kept only once the note is committed.
            xml = PrepararXMLCapturado();
        });
        gravou = true;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        recusa = ChaveUnicaViolada(e) == QLatin1String("nf_entrada_terceiros")
                     ? QStringLiteral("Nota Fiscal já cadastrada.")
                     : QStringLiteral("A nota fiscal não foi gravada.\r\n") + QString::fromUtf8(e.what());
    }
    if (!gravou) {
        // Nothing was written: the note goes back to edit as typed (an adjustment's number given back).
        if (!QueryNF.IsEditing() && QueryNF.Active() && !QueryNF.IsEmpty())
            QueryNF.Edit();
        if (m_operacao.Tipo == QLatin1String("AJ")) {
            nf[u"nfnum"].SetValue(numeroAntes);
            nf[u"nfserie"].SetValue(serieAntes);
        }
        if (!recusa.isEmpty())
            MostrarMensagem(recusa, tmAdvertencia);
        AtualizarEstado();
        return false;
    }
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFPg, &QueryNFOD, &QNfiLote, &QLote})
        q->CommitUpdates();
    m_observacao = observacao;
    // The supplier's file is kept only once the note is in the database.
    GravarXMLCapturado(xml.get());
    const QVariantList chaves = ChavesNota();
    QueryNF.Close();
    QueryNF.Open(chaves);
    m_calculada = false;
    AtualizarEstado();
    return true;
}

QHash<int, QPair<double, double>> TFormNFPedCompra::PrecosMargensEstoque(int Empresa)
{
    QList<int> produtos;
    QueryNFI.VisitarRegistros([&](bool) { produtos << QueryNFI[u"nfipprocod"].AsInteger(); });
    QHash<int, QPair<double, double>> precos;
    TQuery q;
    q.SetSQL(QStringLiteral("select estprocod, estpp, estmarg from est where estempparcod = :0 and estprocod = "
                            "any(cast(:1 as integer[]))"));
    q.Open(QVariantList{Empresa, ListaInteiros(produtos)});
    for (q.First(); !q.Eof(); q.Next())
        precos.insert(q.Fields(0).AsInteger(), {q.Fields(1).AsFloat(), q.Fields(2).AsFloat()});
    return precos;
}

void TFormNFPedCompra::CarimbarChavesNota(TDataSet& Registro, const QString& Prefixo, const QVariant& Empresa,
                                          const QVariant& Parceiro, const QVariant& Numero, const QVariant& Serie)
{
    Registro[Prefixo + QLatin1String("nfempparcod")].SetValue(Empresa);
    Registro[Prefixo + QLatin1String("nfparcod")].SetValue(Parceiro);
    Registro[Prefixo + QLatin1String("nfnum")].SetValue(Numero);
    Registro[Prefixo + QLatin1String("nfserie")].SetValue(Serie);
}

} // namespace tavoren
