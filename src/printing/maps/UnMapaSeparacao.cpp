#include "UnMapaSeparacao.h"

#include "UnDMMapa.h"
#include "UnMapaSeparacaoTexto.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tavoren {

QString ObterStatusPedidoMapeamento()
{
    return QStringLiteral(" ('AA','FN','MT','MP','AB') ");
}

QString ListaCodigos(const QString& Lista)
{
    QString s = Lista;
    s.remove(QRegularExpression(QStringLiteral("[\\s()]")));
    static const QRegularExpression codigos(QStringLiteral("^(\\d+(,\\d+)*)?$"));
    if (!codigos.match(s).hasMatch())
        throw std::invalid_argument(("'" + Lista + "' não é uma lista de códigos.").toStdString());
    return s;
}

namespace {

// The loads of the text as the text layouts take them, one a run: a single code as it stands (a wrong text fails
// the run), a list as the company's loads in it, in code order.
QList<int> cargasTexto(const QString& Cargas)
{
    bool ok = false;
    const int carga = Cargas.trimmed().toInt(&ok);
    if (ok)
        return {carga};
    TQuery q(QStringLiteral("select carcod from car where carempparcod = :0 and carcod = any(cast(string_to_array(:1, "
                            "',') as integer[])) order by carcod"));
    q.Open(QVariantList{Sessao().Empresa, ListaCodigos(Cargas)});
    QList<int> r;
    for (; !q.Eof(); q.Next())
        r << q[u"carcod"].AsInteger();
    if (r.isEmpty())
        throw std::invalid_argument(("'" + Cargas + "' is not a valid integer value").toStdString());
    return r;
}

} // namespace

void MarcarCarregamentoMapeado(const QString& Cargas, const QString& Pedidos, TDatabase& Banco)
{
    const int empresa = Sessao().Empresa;
    QString filtro;
    QString lista;
    if (!Cargas.trimmed().isEmpty()) {
        lista = ListaCodigos(Cargas);
        filtro = QStringLiteral("pvcarcod = any(cast(string_to_array(:0, ',') as integer[]))");
        // The loads' rows locked before their history is judged: a second workstation mapping them waits here and
        // then finds the "MP" row of the first.
        TQuery cargas(QStringLiteral("select carcod from car where carempparcod = :0 and carcod = "
                                     "any(cast(string_to_array(:1, ',') as integer[])) order by carcod for update"));
        cargas.SetDatabase(&Banco);
        cargas.Open(QVariantList{empresa, lista});
        QList<int> codigos;
        for (; !cargas.Eof(); cargas.Next())
            codigos << cargas[u"carcod"].AsInteger();
        cargas.Close();
        if (!ExisteRegistro(Banco, QStringLiteral("select carscarsta from cars where carscarcod = any(cast(string_to_array(:0, "
                                           "',') as integer[])) and carscarempparcod = :1 and carscarsta in ('MP')"),
                            QVariantList{lista, empresa}))
            for (int carga : codigos)
                ExecutarComando(Banco, QStringLiteral("select f_mudar_status_carga(:0, :1, 'MP', 'Carregamento Mapeado.', :2)"),
                                QVariantList{empresa, carga, Sessao().Usuario});
    } else {
        lista = ListaCodigos(Pedidos);
        filtro = QStringLiteral("pvcod = any(cast(string_to_array(:0, ',') as integer[]))");
    }
    ExecutarComando(Banco, QStringLiteral("update pv set pvsta = 'MP' where ") + filtro
                        + QStringLiteral(" and pvempparcod = :1 and pvsta in") + ObterStatusPedidoMapeamento(),
                    QVariantList{lista, empresa});
}

void ImprimirMapaSeparacao(const QString& Cargas, const QString& Pedidos, TItensMapa Itens)
{
    static const char dono = 0;
    try {
        TControleTransacao::Executar(&dono, [&] {
            const int layout =
                AbrirConsultaValor(QStringLiteral("select confmapcarlay from conf where confempparcod = :0"),
                                   Sessao().Empresa)
                    .toInt();
            if (layout >= 5 && layout <= 10) {
                if (layout != 5)
                    throw std::runtime_error(
                        QStringLiteral("O layout %1 do mapa de separação não está disponível.").arg(layout).toStdString());
                DMMapa().CargasMapa = Cargas;
                DMMapa().PedidosMapa = Pedidos;
                DMMapa().ItensNotas = Itens == TItensMapa::Notas;
                DMMapa().ImprimirMapaSeparacaoLayout5();
            } else {
                if ((layout >= 1 && layout <= 4) || layout == 11)
                    throw std::runtime_error(
                        QStringLiteral("O layout %1 do mapa de separação não está disponível.").arg(layout).toStdString());
                const QVariant escolha = MostrarEscolhaImpressora(QString());
                if (escolha.isValid() && layout == 0) {
                    const TAguarde aguarde(1);
                    for (int carga : cargasTexto(Cargas))
                        ImprimirMapaSeparacaoPadrao(Sessao().Empresa, carga,
                                                    QStringLiteral("(") + Pedidos + QStringLiteral(")"),
                                                    escolha.toList().value(0).toString(), true);
                }
            }
            MarcarCarregamentoMapeado(Cargas, Pedidos);
        });
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        FecharAguarde();
        MostrarMensagem(QStringLiteral("Problema no mapeamento! Contate o suporte técnico.\r\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
    }
}

} // namespace tavoren
