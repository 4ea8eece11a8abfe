// The week's coupons and readings: a coupon sale typed on the coupon sale screen, its coupon printed from the fiscal
// printer utilities and its installments received at the retail cash desk; each selling day's X readings and
// Thursday's Z readings on both desks' printers, checked against the coupons each printer closed.
#include "SemanaDistribuidora.h"

#include "EstacaoImpressora.h"
#include "OperadorDia.h"
#include "TelasDia.h"
#include "countercash/retail/UnFrmCxVarejo.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/ecfutilities/UnFormECFUtil.h"
#include "devices/ecfutilities/UnFormMaqECF.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "retail/UnFormECF.h"
#include "tests/support/ImpressoraSimulada.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <cmath>

namespace tavoren::cenario {

namespace {

void EntrarComoPessoa(const QByteArray& login, int funcionario, qint64 sessao)
{
    Sessao().Login = QString::fromLatin1(login);
    Sessao().Usuario = funcionario;
    Sessao().Numero = sessao;
}

// A value of the Z reading's record ("Chave = valor" lines).
QString CampoReducao(const QString& Dados, const QString& Chave)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^%1 = (.*)$").arg(Chave), QRegularExpression::MultilineOption)
            .match(QString(Dados).remove(u'\r'));
    return m.hasMatch() ? m.captured(1).trimmed() : QStringLiteral("(sem %1)").arg(Chave);
}

// Adds the time of a step to a total, however it ends.
class TCronometro {
public:
    explicit TCronometro(qint64& Total)
        : m_total(Total)
    {
        m_tempo.start();
    }
    ~TCronometro() { m_total += m_tempo.elapsed(); }

private:
    qint64& m_total;
    QElapsedTimer m_tempo;
};

QString Reais(double v)
{
    return Decimal(std::round(v * 100) / 100);
}

} // namespace

void TSemanaDistribuidora::vendaCupomECF()
{
    if (!m_impressora)
        return;
    const TCronometro cronometro(m_cuponsMs);
    // The coupon sale's routine given to its cashier on the users' register.
    const TEstacaoDia caixaVenda = operadora(0);
    direitosRotinas(caixaVenda.login, {QStringLiteral("formecf")});
    EntrarComoPessoa(caixaVenda.login, caixaVenda.funcionario, caixaVenda.sessao);
    TOperadorDia operador;
    // The sale to an individual on the coupon operation, in cash at sight, two products typed by code.
    QPointer<TFormECF> v = Abrir<TFormECF>("formecf");
    Clicar(v, "tbNovo");
    // Each field typed and left for the next, as the cashier does: the client brings its rep and book.
    Digitar(v, "DBEdit4", QString::number(cliente(7)));
    Componente(v, "DBEdit8")->setFocus();
    Digitar(v, "DBEdit8", QStringLiteral("214"));
    Componente(v, "DBEdit6")->setFocus();
    Digitar(v, "DBEdit6", QString::number(cobranca(1)));
    Componente(v, "DBEdit7")->setFocus();
    Digitar(v, "DBEdit7", QString::number(plano(1)));
    Componente(v, "EditProCod")->setFocus();
    for (const auto& [p, quantidade] : {std::pair{produto(15), 3}, std::pair{produto(26), 1}}) {
        test::Achar(v, "EditProCod")->setText(QString::number(p));
        v->EditProCodExit();
        test::Achar(v, "EditQtde")->setText(QString::number(quantidade));
        v->InserirItem();
    }
    // Saved, the sale is finalised and invoiced at once and the screen emptied: its invoice is the new one.
    const int ultima = valor(QStringLiteral("select coalesce(max(nfcod), 0) from nf")).toInt();
    Clicar(v, "tbGravar");
    delete v.data();
    const QVariantList nova =
        AbrirConsultaValor(QStringLiteral("select nfcod, nfpvcod from nf where nfcod > :0 and nfserie = 'ECF' and nfsta "
                                          "<> 'EX' order by nfcod desc limit 1"),
                           ultima)
            .toList();
    const int nota = nova.value(0).toInt(), pedido = nova.value(1).toInt();
    if (nota <= 0) {
        falha(QStringLiteral("venda no ECF: nenhuma nota do cupom (%1)")
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
        return;
    }
    m_notaCupomECF = nota;
    const QString numero = valor(QStringLiteral("select nfnum from nf where nfcod = :0"), nota);
    const double total = AbrirConsultaValor(QStringLiteral("select nfvl from nf where nfcod = :0"), nota).toDouble();
    conferir(QStringLiteral("venda no ECF: cliente, operação e situação do pedido"),
             valor(QStringLiteral("select nfparcod || '/' || nfopnfcod || '/' || pvsta from nf join pv on pvcod = nfpvcod "
                                  "and pvempparcod = nfempparcod where nfcod = :0"),
                   nota),
             QStringLiteral("%1/214/FT").arg(cliente(7)));

    // At the office: the first desk's printer registered for the company, then the sale's coupon printed on it from
    // the utilities screen, the invoice found by its number.
    EntrarComoPessoa("tavoren", 2, 0);
    const test::TEstadoImpressoraSimulada antes = m_impressora->Estado();
    CadastrarImpressora(antes.NumSerie, QStringLiteral("MP-4000 TH FI"), caixa(), operador);
    {
        const TEstacaoImpressora estacao;
        auto u = Utilitario(*m_impressora, 1);
        Digitar(u.get(), "Editnfnum", numero);
        Clicar(u.get(), "bbSelecionar");
        if (u->QueryNF.RecordCount() != 1 || u->QueryNF[u"nfcod"].AsInteger() != nota)
            falha(QStringLiteral("venda no ECF: a nota %1 não listada sozinha no utilitário (%2 notas)")
                      .arg(numero)
                      .arg(u->QueryNF.RecordCount()));
        Clicar(u.get(), "bbImprimir");
    }
    const test::TEstadoImpressoraSimulada depois = m_impressora->Estado();
    const QStringList cupom = valor(QStringLiteral("select coalesce(nfecfcupom, '') || '/' || coalesce(nfecfnumserie, "
                                                   "'') from nfecf where nfecfnfcod = :0"),
                                    nota)
                                  .split(u'/');
    conferir(QStringLiteral("venda no ECF: cupom impresso no utilitário (cupom, série, fechados, total)"),
             QStringLiteral("%1 %2 %3 %4")
                 .arg(cupom.value(0).toInt())
                 .arg(cupom.value(1))
                 .arg(depois.CuponsFechados - antes.CuponsFechados)
                 .arg(Reais(depois.GrandeTotal - antes.GrandeTotal)),
             QStringLiteral("%1 %2 1 %3")
                 .arg(depois.COO)
                 .arg(antes.NumSerie, Decimal(total)));
    // What the printer received is what the screen saved: each line's product, quantity and value, the coupon's
    // total, and the payment of that total.
    {
        QStringList itens;
        if (!depois.CuponsMemoria.empty())
            for (const auto& i : depois.CuponsMemoria.back().Itens)
                itens << QStringLiteral("%1 %2 %3").arg(i.Codigo, QString::number(i.Quantidade, 'f', 3),
                                                        QString::number(i.Valor, 'f', 2));
        double pago = 0;
        for (const auto& [nome, v] : depois.Totais)
            if (nome.startsWith(u"FP"))
                pago += v - (antes.Totais.count(nome) ? antes.Totais.at(nome) : 0.0);
        conferir(QStringLiteral("venda no ECF: itens, total e pagamento recebidos pelo ECF = nota gravada na tela"),
                 QStringLiteral("%1 | %2 | %3")
                     .arg(itens.join(u';'),
                          Decimal(depois.CuponsMemoria.empty() ? 0.0 : depois.CuponsMemoria.back().Total),
                          Decimal(pago)),
                 QStringLiteral("%1 | %2 | %2")
                     .arg(valor(QStringLiteral("select string_agg(nfiprocod || ' ' || to_char(nfiqtde::numeric, "
                                               "'FM9999990.000') || ' ' || to_char(round((nfiqtde * nfivlunit)::numeric, "
                                               "2), 'FM9999990.00'), ';' order by nfiseq, nfiprocod) from nfi where "
                                               "nfinfcod = :0"),
                                nota),
                          Decimal(total)));
    }

    // The retail cash desk: the sale's invoice marked, the titles it proposes (cash, the installments' type) received.
    {
        auto c = Tela<TFrmCxVarejo>("frmcxvarejo");
        Clicar(c.get(), "tbSelecionar");
        // The invoice by its number in series "ECF" (another series may have the same number).
        c->QCliNota.First();
        while (!c->QCliNota.Eof() && !(c->QCliNota[u"nfnum"].AsString() == numero &&
                                       c->QCliNota[u"nfserie"].AsString().trimmed() == u"ECF"))
            c->QCliNota.Next();
        const bool achada = !c->QCliNota.Eof();
        if (achada)
            c->DBGridCliDblClick();
        if (!achada) {
            falha(QStringLiteral("venda no ECF: nota %1 fora do caixa varejo").arg(numero));
        } else {
            operador.mensagens.clear();
            Clicar(c.get(), "tbReceber");
            Clicar(c.get(), "tbGravar");
            if (c->Recebendo())
                falha(QStringLiteral("venda no ECF: caixa varejo não recebeu: ") +
                      operador.mensagens.join(QStringLiteral(" / ")));
        }
    }
    const QString parcelas = valor(QStringLiteral("select count(*) filter (where cprpgsta = 'E') || '/' || count(*) from "
                                                  "cprpg join cpr on cprempparcod = cprpgcprempparcod and cprcod = "
                                                  "cprpgcprcod where cprnfcod = :0"),
                                   nota);
    if (parcelas.section(u'/', 1).toInt() == 0)
        falha(QStringLiteral("venda no ECF: nota %1 sem parcelas").arg(numero));
    conferir(QStringLiteral("venda no ECF: parcelas recebidas no caixa varejo (recebidas/todas)"), parcelas,
             parcelas.section(u'/', 1) + u'/' + parcelas.section(u'/', 1));
    m_cupons << nota;
    m_vendaCupomECF =
        QStringLiteral("pedido %1, nota %2-ECF de %3, cupom %4, %5 parcela(s) recebida(s) no caixa varejo")
            .arg(pedido)
            .arg(numero, Decimal(total),
                 cupom.join(QStringLiteral(" do ECF ")), parcelas.section(u'/', 0, 0));
}

void TSemanaDistribuidora::leiturasDoDia(int dia)
{
    if (!m_impressora)
        return;
    const TCronometro cronometro(m_cuponsMs);
    static const char* const dias[] = {"", "terça", "quarta", "quinta"};
    EntrarComoPessoa("tavoren", 2, 0);
    TOperadorDia operador;
    const TEstacaoImpressora estacao;
    for (const auto& [impressora, tipo] : {std::pair{m_impressora.get(), 1}, std::pair{m_impressoraDaruma.get(), 0}}) {
        const test::TEstadoImpressoraSimulada antes = impressora->Estado();
        auto u = Utilitario(*impressora, tipo);
        operador.mensagens.clear();
        Clicar(u.get(), "bbLeituraX");
        const test::TEstadoImpressoraSimulada x = impressora->Estado();
        // The reading takes the printer's next number and changes none of its books.
        conferir(QStringLiteral("leitura X do ECF %1 (%2)").arg(x.NumSerie, QString::fromUtf8(dias[qBound(0, dia, 3)])),
                 QStringLiteral("%1 %2 %3 %4").arg(x.COO - antes.COO).arg(x.CuponsFechados).arg(Reais(x.GrandeTotal))
                     .arg(operador.mensagens.join(QStringLiteral(" / "))),
                 QStringLiteral("1 %1 %2 ").arg(antes.CuponsFechados).arg(Reais(antes.GrandeTotal)));
        m_leituras << qMakePair(x.NumSerie, x.COO);
        if (dia == 3)
            reducaoZ(*u, *impressora);
    }
}

void TSemanaDistribuidora::reducaoZ(TFormECFUtil& Utilitario, test::TImpressoraSimulada& Impressora)
{
    const test::TEstadoImpressoraSimulada antes = Impressora.Estado();
    Clicar(&Utilitario, "bbReducaoZ");
    const test::TEstadoImpressoraSimulada depois = Impressora.Estado();
    const QString serie = depois.NumSerie;
    // The coupons of this printer in the books: all of the week (one fiscal day, the printer's first).
    const QVariantList livros =
        AbrirConsultaValor(QStringLiteral("select count(*), coalesce(sum(nfvl), 0) from nf join nfecf on nfecfnfcod = "
                                          "nfcod where nfserie = 'ECF' and nfsta <> 'EX' and nfecfcupom is not null and "
                                          "nfecfnumserie = :0"),
                           serie)
            .toList();
    const QString cupons = livros.value(0).toString(), total = Decimal(livros.value(1).toDouble());
    // The Z's record as the printer gives it back: the day's gross sales are the coupons it closed, its grand total
    // theirs, its counters the Z's.
    TVUVuECF& ecf = Utilitario.VUVuECF1;
    const QString dados = ecf.DadosUltimaReducaoZ();
    conferir(QStringLiteral("redução Z do ECF %1: venda bruta, grande total, CRZ, COO").arg(serie),
             QStringLiteral("%1 %2 %3 %4")
                 .arg(CampoReducao(dados, QStringLiteral("VendaBruta")),
                      CampoReducao(dados, QStringLiteral("GrandeTotal")))
                 .arg(CampoReducao(dados, QStringLiteral("NumCRZ")).toInt())
                 .arg(CampoReducao(dados, QStringLiteral("NumCOO")).toInt()),
             QStringLiteral("%1 %1 %2 %3").arg(total).arg(antes.CRZ + 1).arg(antes.COO + 1));
    conferir(QStringLiteral("redução Z do ECF %1: cupons fechados e grande total do ECF").arg(serie),
             QStringLiteral("%1/%2").arg(depois.CuponsFechados).arg(Reais(depois.GrandeTotal)),
             QStringLiteral("%1/%2").arg(cupons, total));
    // After it, read through the driver: one more reduction, the grand total kept, the day's sales back to zero, the
    // printer's number one past the last document; the Bematech blocked for the rest of the day.
    const bool bematech = Utilitario.cbTipo->currentIndex() == 1;
    conferir(QStringLiteral("redução Z do ECF %1: contadores depois (CRZ, COO, grande total, venda bruta, estado)")
                 .arg(serie),
             QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(ecf.NumCRZ().toInt())
                 .arg(ecf.NumCupom().toInt())
                 .arg(Reais(ecf.GrandeTotal()), Reais(ecf.VendaBruta()))
                 .arg(ecf.Estado() == estBloqueada ? QStringLiteral("bloqueada") : QStringLiteral("livre")),
             QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(depois.CRZ)
                 .arg(depois.COO)
                 .arg(total, Reais(0))
                 .arg(bematech ? QStringLiteral("bloqueada") : QStringLiteral("livre")));
    conferir(QStringLiteral("redução Z do ECF %1: totais do dia zerados no ECF").arg(serie),
             QString::number(depois.Totais.size()), QStringLiteral("0"));
    m_reducoesZ << QStringLiteral("ECF %1 CRZ %2 COO %3, %4 cupons, venda bruta %5")
                       .arg(serie)
                       .arg(depois.CRZ)
                       .arg(depois.COO)
                       .arg(cupons, CampoReducao(dados, QStringLiteral("VendaBruta")));
}

int TSemanaDistribuidora::numerosEntreCupons(const QList<QPair<QString, int>>& Documentos) const
{
    // A document takes the printer's next number: a gap in the coupons' numbers once another coupon follows it.
    int n = 0;
    for (const auto& [serie, coo] : Documentos)
        n += valor(QStringLiteral("select coalesce(max(nfecfcupom::int), 0) from nfecf where nfecfnumserie = :0"), serie)
                 .toInt() > coo;
    return n;
}

QStringList TSemanaDistribuidora::relatorioCupons() const
{
    QStringList r;
    if (m_notaCupomECF)
        r << QStringLiteral("Venda no ECF (quarta): ") + m_vendaCupomECF;
    if (!m_leituras.isEmpty())
        r << QStringLiteral("Leituras X: %1 no utilitário ECF (uma por impressora ao fim de cada dia de vendas)")
                 .arg(m_leituras.size());
    if (!m_reducoesZ.isEmpty())
        r << QStringLiteral("Redução Z (quinta): ") + m_reducoesZ.join(QStringLiteral("; "));
    if (m_cuponsMs)
        r << QStringLiteral("Tempo da venda no ECF e das leituras: %1 s").arg(m_cuponsMs / 1000.0, 0, 'f', 1);
    return r;
}

} // namespace tavoren::cenario
