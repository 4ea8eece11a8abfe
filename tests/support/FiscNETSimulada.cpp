#include "FiscNETSimulada.h"

#include <QRegularExpression>

#include <cmath>

namespace tavoren::test {

namespace {

QString texto(const QString& v)
{
    QString r = v;
    r.replace(u'\\', QStringLiteral("\\\\"));
    r.replace(u'"', QStringLiteral("\\\""));
    return u'"' + r + u'"';
}

QString dinheiro(double v) { return QString::number(v, 'f', 2).replace(u'.', u','); }

double numero(const QString& s) { return QString(s).replace(u',', u'.').toDouble(); }

} // namespace

std::optional<IProtocoloImpressoraSimulada::Comando> TProtocoloFiscNETSimulado::Extrair(QByteArray& recebido)
{
    const int inicio = recebido.indexOf('{');
    if (inicio < 0) {
        recebido.clear();
        return std::nullopt;
    }
    recebido.remove(0, inicio);
    static const QRegularExpression fim(QStringLiteral(";\\d+\\}"));
    const QString t = QString::fromLatin1(recebido);
    const QRegularExpressionMatch m = fim.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const int n = int(m.capturedEnd());
    Comando c;
    c.quadro = recebido.left(n);
    const int a = int(c.quadro.indexOf(';'));
    m_sequencia = QString::fromLatin1(c.quadro.mid(1, a - 1));
    c.comando = c.quadro.mid(a + 1);
    recebido.remove(0, n);
    return c;
}

QByteArray TProtocoloFiscNETSimulado::Enquadrar(const QByteArray& dados)
{
    if (dados.startsWith('{'))
        return dados;
    const QByteArray corpo = '{' + m_sequencia.toLatin1() + ';' + dados;
    return corpo + ';' + QByteArray::number(corpo.size()) + '}';
}

std::optional<QByteArray> TProtocoloFiscNETSimulado::Moldar(TFormaLixo Forma, const QByteArray& comando,
                                                            const QByteArray& Base, bool Feito, std::mt19937& g)
{
    if (Forma != TFormaLixo::QuadroErrado)
        return IProtocoloImpressoraSimulada::Moldar(Forma, comando, Base, Feito, g);
    const int a = int(Base.indexOf(';')), z = int(Base.lastIndexOf(';'));
    if (!Base.startsWith('{') || !Base.endsWith('}') || a < 2 || z <= a)
        return std::nullopt;
    if (std::bernoulli_distribution(0.5)(g))
        return '{' + QByteArray::number(Base.mid(1, a - 1).toInt() % 250 + 1) + Base.mid(a);
    return Base.left(z + 1) + QByteArray::number(Base.mid(z + 1, Base.size() - z - 2).toInt() + 1) + '}';
}

QMap<QString, QString> TProtocoloFiscNETSimulado::Parametros(const QString& Quadro)
{
    QMap<QString, QString> r;
    const int a = int(Quadro.indexOf(u';')), b = int(Quadro.indexOf(u';', a + 1)), z = int(Quadro.lastIndexOf(u';'));
    if (b < 0 || z <= b)
        return r;
    QString resto = Quadro.mid(b + 1, z - b - 1).trimmed();
    static const QRegularExpression item(QStringLiteral("(\\w+)=(\"(?:\\\\.|[^\"\\\\])*\"|#[^#]*#|\\S+)"));
    auto i = item.globalMatch(resto);
    while (i.hasNext()) {
        const auto m = i.next();
        QString v = m.captured(2);
        if (v.startsWith(u'"') || v.startsWith(u'#'))
            v = v.mid(1, v.size() - 2);
        r.insert(m.captured(1), v);
    }
    return r;
}

QString TProtocoloFiscNETSimulado::responder(const QString& nome, const QMap<QString, QString>& p,
                                             TEstadoImpressoraSimulada& e, int& codigo, QString& nomeErro)
{
    auto erro = [&](int c, const char* n) {
        codigo = c;
        nomeErro = QLatin1String(n);
        return QString();
    };
    if (nome == u"LeInteiro") {
        const QString r = p.value(QStringLiteral("NomeInteiro"));
        QString v;
        if (Inteiros.contains(r))
            v = Inteiros.value(r);
        else if (r == u"COO")
            v = QString::number(e.COO);
        else if (r == u"CRZ")
            v = QString::number(e.CRZ);
        else if (r == u"CRO")
            v = QString::number(e.CRO);
        else if (r == u"EstadoFiscal")
            v = QString::number(EstadoFiscal);
        else if (r == u"ContadorDocUltimoItemVendido")
            v = QString::number(e.Itens);
        else if (r == u"Indicadores" || r == u"ECF" || r == u"Loja" || r == u"COOInicioDia" ||
                 r == u"ContadorProprietarios" || r == u"TipoUltimoDocEmitido" || r.startsWith(u"CON[") ||
                 r.startsWith(u"CER["))
            v = r == u"ECF" || r == u"Loja" || r == u"ContadorProprietarios" ? QStringLiteral("1") : QStringLiteral("0");
        else
            return erro(2018, "ErroProtNomeRegistrador");
        return QStringLiteral("ValorInteiro=") + v;
    }
    if (nome == u"LeMoeda") {
        const QString r = p.value(QStringLiteral("NomeDadoMonetario"));
        static const QRegularExpression indice(QStringLiteral("^TotalDia(MeioPagamento|NaoFiscal)\\[(\\d+)\\]$"));
        const auto m = indice.match(r);
        if (m.hasMatch() && m.captured(2).toInt() < BaseTotais)
            return erro(11017, "ErroProtIndiceRegistrador");
        QString v = Moedas.value(r, QStringLiteral("0,00"));
        if (!Moedas.contains(r)) {
            if (r == u"TotalDocLiquido")
                v = dinheiro(e.Subtotal);
            else if (r == u"TotalDocValorPago")
                v = dinheiro(e.TotalPago);
            else if (r == u"GT")
                v = dinheiro(e.GrandeTotal);
            else if (r == u"TotalDiaVendaBruta")
                v = dinheiro(e.VendaBruta);
        }
        return QStringLiteral("ValorMoeda=") + v;
    }
    if (nome == u"LeTexto") {
        const QString r = p.value(QStringLiteral("NomeTexto"));
        QString v = Textos.value(r);
        if (!Textos.contains(r)) {
            if (r == u"VersaoSW")
                v = QStringLiteral("01.00.05");
            else if (r == u"Marca")
                v = Marca;
            else if (r == u"Modelo")
                v = Modelo;
            else if (r == u"NumeroSerieECF")
                v = e.NumSerie;
        }
        return QStringLiteral("ValorTexto=") + texto(v);
    }
    if (nome == u"EscreveTexto") {
        Textos[p.value(QStringLiteral("NomeTexto"))] = p.value(QStringLiteral("ValorTexto"));
        return {};
    }
    if (nome == u"LeIndicador") {
        const QString v = Indicadores.value(p.value(QStringLiteral("NomeIndicador")), QStringLiteral("0"));
        return QStringLiteral("ValorNumericoIndicador=") + v + QStringLiteral(" ValorTextoIndicador=") + texto(v);
    }
    if (nome == u"LeData")
        return QStringLiteral("ValorData=#") +
               Datas.value(p.value(QStringLiteral("NomeData")), e.Agora().toString(QStringLiteral("dd/MM/yyyy"))) + u'#';
    if (nome == u"LeHora")
        return QStringLiteral("ValorHora=#") +
               Horas.value(p.value(QStringLiteral("NomeHora")), e.Agora().toString(QStringLiteral("hh:mm:ss"))) + u'#';
    if (nome == u"LeAliquota") {
        const int c = p.value(QStringLiteral("CodAliquotaProgramavel")).toInt();
        if (!Aliquotas.contains(c))
            return erro(8010, "ErroCMDAliquotaNaoCarregada");
        return QStringLiteral("CodAliquotaProgramavel=%1 PercentualAliquota=%2 AliquotaICMS=%3")
            .arg(c)
            .arg(dinheiro(Aliquotas[c].first), Aliquotas[c].second ? QStringLiteral("t") : QStringLiteral("f"));
    }
    if (nome == u"LeMeioPagamento") {
        const int c = p.value(QStringLiteral("CodMeioPagamentoProgram")).toInt();
        if (!Formas.contains(c))
            return erro(8011, "ErroCMDFormaPagamentoIndefinida");
        return QStringLiteral("CodMeioPagamentoProgram=%1 NomeMeioPagamento=%2 PermiteVinculado=t").arg(c).arg(texto(Formas[c]));
    }
    if (nome == u"LeNaoFiscal") {
        const int c = p.value(QStringLiteral("CodNaoFiscal")).toInt();
        if (!NaoFiscais.contains(c))
            return erro(8012, "ErroCMDNaoFiscalIndefinido");
        return QStringLiteral("CodNaoFiscal=%1 NomeNaoFiscal=%2").arg(c).arg(texto(NaoFiscais[c]));
    }
    if (nome == u"LeGerencial") {
        const int c = p.value(QStringLiteral("CodGerencial")).toInt();
        if (!Gerenciais.contains(c))
            return erro(8013, "ErroCMDGerencialNaoDefinido");
        return QStringLiteral("CodGerencial=%1 NomeGerencial=%2").arg(c).arg(texto(Gerenciais[c]));
    }
    // The withdrawal's and the supply's kinds by their names, any other by its code.
    auto itemNaoFiscal = [&](const QString& codigo) {
        const QString n = NaoFiscais.value(codigo.toInt()).toUpper();
        return n == u"SANGRIA" || n == u"SUPRIMENTO" ? n : codigo;
    };
    if (nome == u"AbreCupomNaoFiscal") {
        if (EstadoFiscal != 1)
            return erro(8001, "ErroCMDEstadoInvalido");
        ++e.COO;
        e.Subtotal = e.TotalPago = 0;
        EstadoFiscal = 128;
        e.AbrirDocumentoMemoria('N');
        return {};
    }
    if (nome == u"EmiteItemNaoFiscal") {
        if (EstadoFiscal != 128)
            return erro(8001, "ErroCMDEstadoInvalido");
        const double v = numero(p.value(QStringLiteral("Valor")));
        e.Subtotal += v;
        if (auto* d = e.DocumentoAbertoMemoria())
            d->Itens.push_back({itemNaoFiscal(p.value(QStringLiteral("CodNaoFiscal"))), v});
        return {};
    }
    if (nome == u"AbreCreditoDebito") {
        if (EstadoFiscal != 1)
            return erro(8001, "ErroCMDEstadoInvalido");
        ++e.COO;
        EstadoFiscal = 64;
        e.AbrirDocumentoMemoria('V');
        Vinculados << e.COO;
        return {};
    }
    if (nome == u"AcresceItemFiscal") {
        if (EstadoFiscal != 2)
            return erro(8001, "ErroCMDEstadoInvalido");
        const int item = p.contains(QStringLiteral("NumItem")) ? p.value(QStringLiteral("NumItem")).toInt() : e.Itens;
        if (p.value(QStringLiteral("Cancelar")) == u"t") {
            const std::optional<double> d = e.CancelarDescontoItemMemoria(item);
            if (!d)
                return erro(8055, "ErroCMDAcrescimoInexistente");
            e.Subtotal += *d;
            return {};
        }
        // An increase above 0, a discount below; a percentage of the item's value.
        double v = numero(p.value(QStringLiteral("ValorAcrescimo")));
        if (p.contains(QStringLiteral("ValorPercentual")) && item >= 1 && item <= int(e.ItensCupom.size()))
            v = std::round(e.ItensCupom[size_t(item - 1)].Valor * numero(p.value(QStringLiteral("ValorPercentual")))) / 100;
        // The printer keeps the cent: less than it is nothing.
        v = std::round(v * 100) / 100;
        if (!e.DescontarItemMemoria(item, -v))
            return erro(8054, "ErroCMDItemInexistente");
        e.Subtotal += v;
        return {};
    }
    if (nome == u"AbreCupomFiscal") {
        ++e.COO;
        Vinculados.clear();
        e.Itens = 0;
        e.Subtotal = e.TotalPago = 0;
        EstadoFiscal = 2;
        return {};
    }
    if (nome == u"VendeItem" || nome == u"VendaDeItem") {
        if (nome == u"VendeItem" && SemVendeItem)
            return erro(1, "ComandoInexistente");
        const double total = qRound64(numero(p.value(QStringLiteral("PrecoUnitario"))) *
                                      numero(p.value(QStringLiteral("Quantidade"))) * 100) / 100.0;
        ++e.Itens;
        e.Subtotal += total;
        e.VendaBruta += total;
        e.MemorizarItem(p.value(QStringLiteral("CodAliquota")), numero(p.value(QStringLiteral("Quantidade"))), total,
                        p.value(QStringLiteral("CodProduto")).remove(u'"'));
        return {};
    }
    if (nome == u"CancelaItemFiscal") {
        const std::optional<double> v = e.CancelarItemMemoria(p.value(QStringLiteral("NumItem")).toInt());
        if (!v)
            return erro(8054, "ErroCMDItemInexistente");
        e.Subtotal -= *v;
        return {};
    }
    if (nome == u"AcresceSubtotal") {
        e.Subtotal += numero(p.value(QStringLiteral("ValorAcrescimo")));
        return {};
    }
    if (nome == u"PagaCupom") {
        const double v = numero(p.value(QStringLiteral("Valor")));
        e.TotalPago += v;
        if (EstadoFiscal == 128) {
            if (auto* d = e.DocumentoAbertoMemoria())
                d->Pago += v;
        } else {
            EstadoFiscal = 4;
        }
        return {};
    }
    if (nome == u"EncerraDocumento") {
        if (EstadoFiscal == 2 || ((EstadoFiscal == 4 || EstadoFiscal == 128) && e.TotalPago + 0.001 < e.Subtotal))
            return erro(8020, "ErroCMDPagamentoIncompleto");
        if (EstadoFiscal == 4) {
            ++e.CuponsFechados;
            e.GrandeTotal += e.Subtotal;
            e.MemorizarCupom(e.Subtotal);
        } else if (EstadoFiscal != 1) {
            e.FecharDocumentoMemoria();
        }
        EstadoFiscal = 1;
        return {};
    }
    if (nome == u"CancelaCupom") {
        // Nothing is cancelled from inside a report or a linked receipt.
        if (EstadoFiscal == 32 || EstadoFiscal == 64)
            return erro(8001, "ErroCMDEstadoInvalido");
        if (!Vinculados.isEmpty())
            return erro(8086, "ErroCMDCupomComCCD");
        // The open coupon or non-fiscal receipt dropped, or the last coupon cancelled (it stays in the memory,
        // marked).
        if (EstadoFiscal == 1)
            e.CancelarUltimoCupom();
        else if (EstadoFiscal == 128)
            e.FecharDocumentoMemoria(true);
        else
            e.DescartarCupom();
        EstadoFiscal = 1;
        ++e.COO;
        return {};
    }
    if (nome == u"EstornaCreditoDebito") {
        const int coo = p.value(QStringLiteral("COO")).toInt();
        if (Vinculados.isEmpty() || Vinculados.last() != coo)
            return erro(8030, "ErroCMDCOOInvalido");
        Vinculados.removeLast();
        ++e.COO;
        // A reversal: its own document, ended as the others, outside the memory of documents; counted.
        EstadoFiscal = 64;
        ++e.Contadores[QStringLiteral("ESTORNOS CCD")];
        return {};
    }
    if (nome == u"ImprimeTexto") {
        e.Impresso << p.value(QStringLiteral("TextoLivre"));
        if (auto* d = EstadoFiscal == 32 || EstadoFiscal == 64 ? e.DocumentoAbertoMemoria() : nullptr)
            d->Linhas << p.value(QStringLiteral("TextoLivre"));
        return {};
    }
    if (nome == u"LeImpressao")
        return QStringLiteral("TextoImpressao=") + texto(TextosLeitura.isEmpty() ? QString() : TextosLeitura.takeFirst());
    if (nome == u"EmiteReducaoZ") {
        ++e.CRZ;
        ++e.COO;
        e.MemorizarReducaoZ();
        return {};
    }
    if (nome == u"EmiteLeituraX") {
        ++e.COO;
        return {};
    }
    if (nome == u"EmiteLeituraMF" && p.value(QStringLiteral("Destino")) == u"I") {
        // The fiscal memory's reading printed: a document of its own.
        e.MemorizarLeituraMemoriaFiscal();
        return {};
    }
    if (nome == u"AbreGerencial") {
        EstadoFiscal = 32;
        ++e.COO;
        e.AbrirDocumentoMemoria('G');
        return {};
    }
    if (nome.startsWith(u"Define"))
        return p.contains(QStringLiteral("CodAliquotaProgramavel")) ? QStringLiteral("CodAliquotaProgramavel=9") : QString();
    return {};
}

std::vector<IProtocoloImpressoraSimulada::Trecho> TProtocoloFiscNETSimulado::Responder(const QByteArray& comando,
                                                                                      TEstadoImpressoraSimulada& e)
{
    const QString seq = m_sequencia;
    const QString q = u'{' + seq + u';' + QString::fromLatin1(comando);
    const int a = int(q.indexOf(u';')), b = int(q.indexOf(u';', a + 1));
    const QString nome = q.mid(a + 1, b - a - 1);
    int codigo = 0;
    QString nomeErro, circunstancia, params;
    TErro roteiro;
    bool roteirizado = false;
    if (Recusas.contains(nome)) {
        roteiro = Recusas.value(nome);
        roteirizado = true;
    } else if (!Roteiro.empty() && (Roteiro.front().Comando.isEmpty() || Roteiro.front().Comando == nome)) {
        roteiro = Roteiro.front();
        Roteiro.pop_front();
        roteirizado = true;
    }
    if (roteirizado) {
        if (!roteiro.Resposta.isEmpty())
            return {{roteiro.Resposta.toLatin1()}};
        codigo = roteiro.Codigo;
        nomeErro = roteiro.NomeErro;
        circunstancia = roteiro.Circunstancia;
    } else {
        params = responder(nome, Parametros(q), e, codigo, nomeErro);
    }
    if (codigo > 0)
        params = QStringLiteral("NomeErro=") + texto(nomeErro) + QStringLiteral(" Circunstancia=") + texto(circunstancia);
    const QString corpo = u'{' + seq + u';' + QString::number(codigo) + u';' + params;
    return {{(corpo + u';' + QString::number(corpo.size()) + u'}').toLatin1()}};
}

} // namespace tavoren::test
