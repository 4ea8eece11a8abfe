#include "UnMapaSeparacaoTexto.h"

#include "UnMapaSeparacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"


#include <memory>
#include <stdexcept>

namespace tavoren {

namespace {

// Column widths of layout 0 and the width of its rules.
constexpr int W1 = 19, W2 = 9, W3 = 15, W4 = 25, W5 = 88, R = W1 + W2 + W3 + W4 + W5;
constexpr int kLinhasPagina = 62;
const QChar SO(14), DC4(20);
const char* const kPorta = "<Arquivo>";

QString AT(const QString& t, int largura, char modo) { return AlinharTexto(t, largura, QLatin1Char(modo), false); }
QString ATC(const QString& t, int largura, char modo) { return AlinharTexto(t, largura, QLatin1Char(modo), true); }
QString repetir(char c, int n) { return RepetirCaractere(QLatin1Char(c), n); }

// A sale operation of the order, as every map query joins it.
const char* const kVenda = " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G') ";
// The order's packaging for weights and volumes.
const char* const kEmbalagem = " join uve on uveestprocod = pviprocod and uvessegcod = pviuvessegcod and "
                               "uveestempparcod = pvipvempparcod ";

class TMapaTexto {
public:
    TMapaTexto(int empresaCarga, int carga, const QString& pedidos, const QString& porta)
        : m_empresaCarga(empresaCarga), m_carga(carga), m_empresa(Sessao().Empresa),
          m_porta(porta == QLatin1String(kPorta)), m_pedidos(carga > 0 ? QString() : ListaCodigos(pedidos))
    {
    }

    void Preparar();
    void Contar()
    {
        m_imprimindo = false;
        corpo();
        m_totalPaginas = m_pagina;
    }
    // The pages, without the printer's opening.
    QByteArray Imprimir()
    {
        m_imprimindo = true;
        m_saida.clear();
        corpo();
        return m_saida;
    }
    bool CargaDisponivel() const
    {
        return m_carga <= 0
               || ExisteRegistro(QStringLiteral("Select carcod from car where carcod=:0 and (carsta not in "
                                                "('EX','AT','EF')) and carempparcod=:1"),
                                 QVariantList{m_carga, m_empresa});
    }

private:
    // The orders of the map as a condition on pv, and its value.
    QString condicao(const char* pv = "") const
    {
        const QString p = QString::fromLatin1(pv);
        return m_carga > 0 ? p + QStringLiteral("pvcarcod = :mapa ")
                           : p + QStringLiteral("pvcod = any(cast(string_to_array(:mapa, ',') as integer[])) ");
    }
    QVariant valorCondicao() const { return m_carga > 0 ? QVariant(m_carga) : QVariant(m_pedidos); }

    void escrever(const QString& linha)
    {
        if (m_imprimindo)
            m_saida += TextoWindows1252(linha) + "\r\n";
    }
    void linha(const QString& texto, int conta = 1)
    {
        escrever(texto);
        m_linhas += conta;
    }
    // A block of `n` lines that would pass the page: a new page first; true when it broke.
    bool caber(int n, bool fimDeLinha = false)
    {
        if (m_linhas + n <= kLinhasPagina)
            return false;
        quebrarPagina(fimDeLinha);
        return true;
    }
    void quebrarPagina(bool fimDeLinha = false)
    {
        if (m_imprimindo && !m_porta) {
            m_saida.append(char(12));
            if (fimDeLinha)
                m_saida.append("\r\n");
        }
        cabecalhoPagina();
    }

    void corpo();
    void cabecalhoPagina();
    void cabecalhoEndereco();
    void item(const QVariantList& i);
    void rodapeEndereco();
    void observacoes();
    void totais();
    void cabecalhoResumo();

    int m_empresaCarga, m_carga, m_empresa;
    bool m_porta; // true: the map file, false: a printer port
    QString m_pedidos;
    bool m_imprimindo = false;
    QByteArray m_saida;
    int m_linhas = 0, m_pagina = 0, m_totalPaginas = 0, m_itensEndereco = 0;
    double m_totalQtde = 0;
    QString m_endereco;
    bool m_linhaCliente = false, m_totaisResumo = false, m_obs = false, m_quebraEndereco = false;
    // The load row: code, company, "MT" time, value, weight, volume.
    QVariantList m_carregamento;
    QString m_veiculo, m_placa, m_data, m_hora;
    double m_pesoBruto = 0;
    QStringList m_rotas;
    QList<QVariantList> m_itens; // procod, prodes, qtde, estend, proref, proun, fr
};

void TMapaTexto::Preparar()
{
    const QVariant c = valorCondicao();
    m_linhaCliente =
        ExisteRegistro(QStringLiteral("select pvca from pv where ") + condicao()
                           + QStringLiteral("and pvca='BL' and pvempparcod=:0 limit 1"),
                       QVariantList{c, m_empresa});
    const auto conf = [this](const char* coluna) {
        return ValorConf(QString::fromLatin1(coluna), m_empresa)
                   .toString()
                   .trimmed()
               == QLatin1String("S");
    };
    m_totaisResumo = conf("confimpsummapsep");
    m_obs = conf("confimpobsmapsep");
    m_quebraEndereco = conf("confquebraend");
    const QString itensCarga = QStringLiteral(" from pv p join pvi i on i.pvipvcod = p.pvcod and i.pvipvempparcod = "
                                              "p.pvempparcod join opnf o on o.opnfcod = p.pvopnfcod and o.opnfnat = 'S' "
                                              "and o.opnfsta in ('GC','G') ");
    const QString daCarga = QStringLiteral(" where p.pvcarcod = car.carcod and p.pvempparcod = car.carempparcod and "
                                           "p.pvsta <> 'EX' and i.pviqtdeatecar > 0");
    const QString uve = QStringLiteral(" join uve u on u.uveestprocod = i.pviprocod and u.uvessegcod = i.pviuvessegcod "
                                       "and u.uveestempparcod = i.pvipvempparcod ");
    m_carregamento =
        AbrirConsultaValor(QStringLiteral("select carcod, carempparcod, (select min(carsdhi) from cars where carscarcod = "
                                          "carcod and carscarempparcod = carempparcod and carscarsta = 'MT'), "
                                          "(select count(*) from pv where pvcarcod = carcod and pvempparcod = "
                                          "carempparcod and pvvtatecar > 0), (select coalesce(sum(i.pvivvate * "
                                          "i.pviqtdeatecar), 0)")
                               + itensCarga + daCarga + QStringLiteral("), (select coalesce(sum(u.uvepesob * i.pviqtdeatecar), 0)")
                               + itensCarga + uve + daCarga + QStringLiteral("), (select coalesce(sum(u.uvevol * i.pviqtdeatecar), 0)")
                               + itensCarga + uve + daCarga
                               + QStringLiteral(") from car where carcod = :0 and carempparcod = :1"),
                           QVariantList{m_carga, m_empresaCarga})
            .toList();
    const QVariantList vei = AbrirConsultaValor(QStringLiteral("select veides,veiplaca from vei where veicod=:0"),
                                                AbrirConsultaValor(QStringLiteral("select carveicod from car where carcod "
                                                                                  "= :0 and carempparcod = :1"),
                                                                   QVariantList{m_carga, m_empresaCarga}))
                                 .toList();
    m_veiculo = vei.value(0).toString();
    m_placa = vei.value(1).toString();
    m_pesoBruto = AbrirConsultaValor(QStringLiteral("select coalesce(sum(pviqtdeatecar * uvepesob), 0) as pesobruto "
                                                    "from pv join pvi on pvcod = pvipvcod and pvempparcod = "
                                                    "pvipvempparcod")
                                         + QLatin1String(kVenda) + QLatin1String(kEmbalagem)
                                         + QStringLiteral("where pvsta <> 'EX' and pvempparcod = :0 and ") + condicao(),
                                     QVariantList{m_empresa, c})
                      .toDouble();
    {
        TQuery rotas(QStringLiteral("Select rotacod,rotades from pv join cli on pvsta<>'EX' and pvempparcod = :0 and ")
                     + condicao() + QStringLiteral("and pvcliparcod = cliparcod") + QLatin1String(kVenda)
                     + QStringLiteral("join loc on cliloccod = loccod join rota on locrotacod = rotacod group by "
                                      "rotacod,rotades Order by rotades"));
        rotas.Open(QVariantList{m_empresa, c});
        for (; !rotas.Eof(); rotas.Next())
            m_rotas << rotas[u"rotades"].AsString();
    }
    const bool porEndereco =
        AbrirConsultaValor(QStringLiteral("select conf_ordem_map from conf where confempparcod=:0"), m_empresa).toInt() == 1;
    TQuery itens((QStringLiteral("select pviprocod as procod, cast(segdes || ' ' || marcasdes || ' ' || ssegdes as "
                                        "varchar(254)) as prodes, sum(pviqtdeatecar) as qtde, estend, proref, pviuveun "
                                        "as proun, case when proqem <> pviuvemult then '(FRACIONADO)' end as fr from pv "
                                        "join pvi on pvipvempparcod = pvempparcod and pvipvcod = pvcod and pvsta <> 'EX' "
                                        "and pviqtdeatecar > 0")
                         + QLatin1String(kVenda)
                         + QStringLiteral("join pro on procod = pviprocod join est on estempparcod = pvempparcod and "
                                          "estprocod = procod join marcas on marcascod = promarcascod join seg on segcod "
                                          "= prosegcod join sseg on ssegcod = pviuvessegcod where pvempparcod = :0 and ")
                         + condicao()
                         + QStringLiteral("group by pviprocod, segdes, marcasdes, ssegdes, estend, proref, pviuveun, "
                                          "proqem, pviuvemult ")
                         + (porEndereco ? QStringLiteral("Order by estend, prodes") : QStringLiteral("Order by estend, proref, prodes"))));
    itens.Open(QVariantList{m_empresa, c});
    for (; !itens.Eof(); itens.Next())
        m_itens << QVariantList{itens[u"procod"].AsInteger(), itens[u"prodes"].AsString(), itens[u"qtde"].AsFloat(),
                                itens[u"estend"].AsString(), itens[u"proref"].AsString(), itens[u"proun"].AsString(),
                                itens[u"fr"].AsString()};
    const QDateTime agora = ObterDataHoraServidor();
    m_data = agora.toString(QStringLiteral("dd/MM/yyyy"));
    m_hora = agora.toString(QStringLiteral("hh:mm:ss"));
}

void TMapaTexto::corpo()
{
    m_totalQtde = 0;
    m_pagina = 0;
    m_linhas = 0;
    m_itensEndereco = 0;
    m_endereco = m_itens.isEmpty() ? QString() : m_itens.first().value(3).toString();
    cabecalhoPagina();
    cabecalhoEndereco();
    for (const QVariantList& i : m_itens) {
        if (m_quebraEndereco && i.value(3).toString() != m_endereco) {
            rodapeEndereco();
            quebrarPagina();
            m_itensEndereco = 0;
            m_endereco = i.value(3).toString();
            cabecalhoEndereco();
        }
        item(i);
    }
    rodapeEndereco();
    if (m_obs)
        observacoes();
    if (m_totaisResumo)
        totais();
    if (m_imprimindo && !m_porta)
        m_saida.append(char(12));
}

void TMapaTexto::cabecalhoPagina()
{
    m_linhas = 0;
    ++m_pagina;
    const QString pagina = FormatFloat(QStringLiteral("0000"), m_pagina);
    // Double width on a printer, for a load's map only.
    const bool largo = !m_porta && m_carga > 0;
    const QString so = largo ? QString(SO) : QString();
    const QString login = Sessao().Login.toUpper();
    escrever(so + AT(ObterNomeEmpresa(), 35, 'e') + AT(QStringLiteral("Pagina: ") + pagina, 25, 'd')
             + QStringLiteral(" Emissao:") + AT(m_data, 10, 'd'));
    escrever(so + AT(QStringLiteral("Mapa para separacao de produtos"), 45, 'e')
             + AT(QStringLiteral("Hora...:"), largo ? 22 : 27, 'd') + AT(m_hora, 10, 'd'));
    escrever(so + AT(QStringLiteral(" "), 49, 'e') + AT(QStringLiteral("Usuario:"), largo ? 22 : 19, 'd')
             + AT(login, 10, 'd'));
    escrever(repetir('=', R));
    if (m_carga > 0) {
        escrever(so + QStringLiteral("Carregamento : ") + FormatFloat(QStringLiteral("00000"), m_carregamento.value(0).toInt())
                 + QStringLiteral("      Data : ")
                 + m_carregamento.value(2).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                 + (largo ? QString(DC4) : QString()));
    } else {
        const QVariantList p =
            AbrirConsultaValor(QStringLiteral("select pvcod, pvdlanc from pv where pvcod = any(cast(string_to_array(:0, "
                                              "',') as integer[])) order by pvcod limit 1"),
                               m_pedidos)
                .toList();
        escrever(QStringLiteral("Pedido : ") + FormatFloat(QStringLiteral("00000"), p.value(0).toInt())
                 + QStringLiteral("      Data : ") + p.value(1).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    }
    escrever(QString(SO) + QStringLiteral("Peso Bruto : ") + FormatFloat(QStringLiteral("#,##0.00"), m_pesoBruto)
             + QStringLiteral(" Kg"));
    m_linhas = 5;
    if (m_linhaCliente) {
        QVariantList c;
        if (m_imprimindo)
            c = (m_carga > 0 ? AbrirConsultaValor(QStringLiteral("Select pardes,pvcod,nfnum,nfserie from nf join pv on "
                                                                 "nfpvcarcod=:0 and nfempparcod= :1 and "
                                                                 "nfpvcarcod=pvcarcod and nfempparcod=pvempparcod join "
                                                                 "par on parcod = nfparcod limit 1"),
                                                  QVariantList{m_carga, m_empresa})
                             : AbrirConsultaValor(QStringLiteral("Select pardes,pvcod,nfnum,nfserie from nf join nfi on "
                                                                 "nfinfcod = nfcod join pv on nfippcod = pvcod and "
                                                                 "pvempparcod = :0 join par on parcod = nfparcod where "
                                                                 "pvcod = any(cast(string_to_array(:1, ',') as "
                                                                 "integer[])) limit 1"),
                                                  QVariantList{m_empresa, m_pedidos}))
                    .toList();
        escrever(QStringLiteral("Cliente: ") + c.value(0).toString() + QStringLiteral("   Pedido: ")
                 + QString::number(c.value(1).toInt()) + QStringLiteral("   Nota Fiscal: ")
                 + QString::number(c.value(2).toInt()) + QLatin1Char('-') + c.value(3).toString());
        ++m_linhas;
    }
    const QStringList rotas = QuebrarTextoLinhas(m_rotas.join(QStringLiteral(" / ")), 95, true, false);
    for (int i = 0; i < rotas.size(); ++i) {
        const QString recuo = i == 0 ? QStringLiteral("Rota(s)      : ") : QString(15, QLatin1Char(' '));
        linha((m_porta ? recuo : QString(SO) + recuo + DC4) + rotas[i]);
    }
    linha(QStringLiteral("Veiculo: ") + m_veiculo + QStringLiteral(" - Placa: ") + m_placa);
    linha(repetir('=', R));
}

void TMapaTexto::cabecalhoEndereco()
{
    caber(4);
    linha(QStringLiteral(" Endereco : ") + m_endereco);
    linha(QString());
    linha(QStringLiteral(" ") + AT(QStringLiteral("Qtde Ped."), W1 - 1, 'e') + QLatin1Char('|')
          + AT(QStringLiteral("Unid."), W2 - 1, 'c') + QLatin1Char('|') + AT(QStringLiteral("Qtde Atend."), W3 - 1, 'e')
          + QLatin1Char('|') + AT(QStringLiteral("Ref."), W4 - 1, 'e') + QLatin1Char('|')
          + AT(QStringLiteral("Produto"), W5, 'e'));
    linha(QStringLiteral(" ") + repetir('-', W1 - 1) + QLatin1Char('+') + repetir('-', W2 - 1) + QLatin1Char('+')
          + repetir('-', W3 - 1) + QLatin1Char('+') + repetir('-', W4 - 1) + QLatin1Char('+') + repetir('-', W5));
}

void TMapaTexto::item(const QVariantList& i)
{
    if (caber(2))
        cabecalhoEndereco();
    const double qtde = i.value(2).toDouble();
    if (m_imprimindo)
        m_totalQtde += qtde;
    ++m_itensEndereco;
    linha(QStringLiteral(" ") + SO + ATC(FormatFloat(QStringLiteral("#,##0.00"), qtde), W1 - 11, 'd') + DC4
          + QStringLiteral("  |") + ATC(i.value(5).toString(), W2 - 1, 'c') + QLatin1Char('|')
          + ATC(QStringLiteral(" "), W3 - 1, 'e') + QLatin1Char('|') + SO + ATC(i.value(4).toString(), W4 - 13, 'e') + DC4
          + QLatin1Char('|') + ATC(i.value(1).toString(), W5 - 23, 'e') + ATC(i.value(6).toString(), 13, 'e')
          + ATC(QString::number(i.value(0).toInt()), 10, 'e'));
    linha(QStringLiteral(" ") + repetir('-', W1 - 1) + QLatin1Char('+') + repetir('-', W2 - 1) + QLatin1Char('+')
          + repetir('-', W3 - 1) + QLatin1Char('+') + repetir('-', W4 - 1) + QLatin1Char('+') + repetir('-', W5));
}

void TMapaTexto::rodapeEndereco()
{
    caber(2);
    linha(QStringLiteral(" ") + repetir('=', R));
    linha(QStringLiteral(" ")
          + AT(QString::number(m_itensEndereco) + QStringLiteral(" Itens no endereco ") + m_endereco, W1 + W2 + W3 + W4, 'e')
          + AT(QStringLiteral("Pagina : ") + QString::number(m_pagina) + QStringLiteral(" de ")
                   + QString::number(m_totalPaginas),
               W5, 'd'));
}

void TMapaTexto::observacoes()
{
    TQuery q(QStringLiteral("Select pvcod,pvobs from pv where pvsta<>'EX' and ") + condicao()
             + QStringLiteral("and pvempparcod=:0 order by pvcod"));
    q.Open(QVariantList{valorCondicao(), m_empresa});
    for (; !q.Eof(); q.Next()) {
        const QStringList linhas =
            QuebrarTextoLinhas(QStringLiteral("OBS: Pedido - ") + q[u"pvcod"].AsString() + QStringLiteral("  ")
                                   + q[u"pvobs"].AsString(),
                               128, true, false);
        for (const QString& l : linhas) {
            caber(1, true);
            linha(l);
        }
    }
}

void TMapaTexto::totais()
{
    quebrarPagina();
    linha(QString());
    linha(QString());
    linha(m_porta ? QStringLiteral("Resumo :") : QString(SO) + QStringLiteral("Resumo :") + DC4);
    linha(QString());
    const QList<QPair<QString, QString>> resumo = {
        {QStringLiteral("Paginas:"), QStringLiteral("1 a ") + FormatFloat(QStringLiteral("#,##0"), m_totalPaginas)},
        {QStringLiteral("Qtde Itens:"), FormatFloat(QStringLiteral("#,##0"), m_itens.size())},
        {QStringLiteral("Qtde Volumes:"), FormatFloat(QStringLiteral("#,##0"), m_totalQtde)},
        {QStringLiteral("Valor total:"), FormatFloat(QStringLiteral("#,##0.00"), m_carregamento.value(4).toDouble())},
        {QStringLiteral("Peso total:"), FormatFloat(QStringLiteral("#,##0.00"), m_carregamento.value(5).toDouble())},
        {QStringLiteral("Volume total:"), FormatFloat(QStringLiteral("#,##0.00"), m_carregamento.value(6).toDouble())},
    };
    for (const auto& [rotulo, valor] : resumo)
        linha(AT(rotulo, 40, 'e') + AT(valor, 15, 'd'));

    // The localities: orders, deliveries (each order's client), value and attended weight.
    const bool deCarga = m_carga > 0;
    const QString c = deCarga ? QStringLiteral("pvcarcod = :mapa and pvempparcod = :empresa ")
                              : QStringLiteral("pvcod = any(cast(string_to_array(:mapa, ',') as integer[])) and pvempparcod = "
                                               ":empresa ");
    const QString csub = QString(c).replace(QLatin1String("pvcarcod"), QLatin1String("p.pvcarcod"))
                             .replace(QLatin1String("pvcod ="), QLatin1String("p.pvcod ="))
                             .replace(QLatin1String("pvempparcod"), QLatin1String("p.pvempparcod"));
    TQuery q(QStringLiteral("select loccod, locdes, munufsigla as uf, count(pvcod) as qtdepedidos, count(cliparcod) as "
                            "qtdeentregas, (select coalesce(sum(i.pvivvate * i.pviqtdeatecar), 0) from pv p join pvi i on "
                            "i.pvipvcod = p.pvcod and i.pvipvempparcod = p.pvempparcod join cli c on c.cliparcod = "
                            "p.pvcliparcod join opnf o on o.opnfcod = p.pvopnfcod and o.opnfnat = 'S' and o.opnfsta in "
                            "('GC','G') where c.cliloccod = loccod and p.pvsta <> 'EX' and i.pviqtdeatecar > 0 and ")
             + csub
             + QStringLiteral(") as valor, (select coalesce(sum(u.uvepesob * i.pviqtdeate), 0) from pv p join pvi i on "
                              "i.pvipvcod = p.pvcod and i.pvipvempparcod = p.pvempparcod join cli c on c.cliparcod = "
                              "p.pvcliparcod join opnf o on o.opnfcod = p.pvopnfcod and o.opnfnat = 'S' and o.opnfsta in "
                              "('GC','G') join uve u on u.uveestprocod = i.pviprocod and u.uvessegcod = "
                              "i.pviuvessegcod and u.uveestempparcod = i.pvipvempparcod where c.cliloccod = loccod and "
                              "p.pvsta <> 'EX' and i.pviqtdeatecar > 0 and ")
             + csub + QStringLiteral(") as peso from pv join cli on ") + c
             + QStringLiteral("and pvsta <> 'EX' and pvcliparcod = cliparcod") + QLatin1String(kVenda)
             + QStringLiteral("join loc on cliloccod = loccod left join mun on muncod = locmuncod group by loccod, "
                              "locdes, munufsigla order by loccod"));
    const QVariant valor = deCarga ? QVariant(m_carregamento.value(0)) : QVariant(m_pedidos);
    const QVariant empresa = deCarga ? m_carregamento.value(1) : QVariant(m_empresa);
    q.Open(QVariantList{valor, empresa});
    cabecalhoResumo();
    for (; !q.Eof(); q.Next()) {
        if (caber(1))
            cabecalhoResumo();
        linha(AT(q[u"loccod"].AsString(), 13, 'e') + AT(q[u"locdes"].AsString(), 50, 'e') + AT(q[u"uf"].AsString(), 7, 'e')
              + AT(FormatFloat(QStringLiteral("#,##0"), q[u"qtdepedidos"].AsFloat()), 12, 'e')
              + AT(FormatFloat(QStringLiteral("#,##0"), q[u"qtdeentregas"].AsFloat()), 10, 'e')
              + AT(FormatFloat(QStringLiteral("#,##0.00"), q[u"valor"].AsFloat()), 20, 'd')
              + AT(FormatFloat(QStringLiteral("#,##0.00"), q[u"peso"].AsFloat()), 20, 'd'));
    }
}

void TMapaTexto::cabecalhoResumo()
{
    linha(repetir('=', R));
    linha(AT(QStringLiteral("Localidade"), 13, 'e') + AT(QStringLiteral(" "), 50, 'e') + AT(QStringLiteral("UF"), 7, 'e')
          + AT(QStringLiteral("Pedidos"), 12, 'e') + AT(QStringLiteral("Entregas"), 10, 'e')
          + AT(QStringLiteral("Valor"), 20, 'd') + AT(QStringLiteral("Peso"), 20, 'd'));
}

} // namespace

// The printer's opening: draft quality, 12 cpi, condensed, 1/6" and then 66/360" line spacing, no bottom margin.
static const QByteArray kAberturaMapa("\x1bx\x00\x1bM\x1b\x0f\x1b" "2\x1bO\x1b+B", 14);

QByteArray TextoMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta)
{
    TMapaTexto mapa(EmpresaCarga, Carga, Pedidos, Porta);
    mapa.Preparar();
    mapa.Contar();
    return (Porta == QLatin1String(kPorta) ? QByteArray() : kAberturaMapa) + mapa.Imprimir();
}

void ImprimirMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta,
                                 bool MostrarMensagens)
{
    TMapaTexto mapa(EmpresaCarga, Carga, Pedidos, Porta);
    mapa.Preparar();
    mapa.Contar();
    if (!mapa.CargaDisponivel()) {
        if (MostrarMensagens)
            MostrarMensagem(QStringLiteral("Este carregamento não mais está disponível para mapeamento."), tmAdvertencia);
        return;
    }
    try {
        TImpressaoTexto saida(Porta, QStringLiteral("Mapa.txt"));
        saida.Preparar(kAberturaMapa);
        saida.Bytes(mapa.Imprimir());
        saida.Fechar();
    } catch (const std::exception&) {
        if (MostrarMensagens)
            MostrarMensagem(QStringLiteral("Erro na Impressão!\r\n1 - Verifique se a impressora está on-line.\r\n2 - "
                                           "Utilize o ambiente de ReImpressão do Mapa de separação."),
                            tmInformacao);
    }
}

} // namespace tavoren
