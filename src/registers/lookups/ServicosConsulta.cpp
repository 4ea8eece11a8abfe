#include "ServicosConsulta.h"

#include <QSettings>

namespace tavoren {

TServicosConsulta ServicosConsulta()
{
    QSettings s(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"));
    s.beginGroup(QStringLiteral("ServicosConsulta"));
    TServicosConsulta r;
    r.EnderecoCEP = s.value(QStringLiteral("EnderecoCEP"), QStringLiteral("https://viacep.com.br")).toString();
    r.EnderecoCEPTexto = s.value(QStringLiteral("EnderecoCEPTexto"),
                                 QStringLiteral("https://cep.republicavirtual.com.br")).toString();
    r.EnderecoCNPJ = s.value(QStringLiteral("EnderecoCNPJ"), QStringLiteral("https://receitaws.com.br")).toString();
    bool ok = false;
    const int limite = s.value(QStringLiteral("TempoLimite")).toInt(&ok);
    if (ok && limite > 0)
        r.Http.TempoLimiteMs = limite * 1000;
    const int conexao = s.value(QStringLiteral("TempoConexao")).toInt(&ok);
    if (ok && conexao > 0)
        r.Http.TempoConexaoMs = conexao * 1000;
    r.Http.ArquivoCA = s.value(QStringLiteral("CertificadosCA")).toString();
    return r;
}

QString MontarURLServico(const QString& base, const QString& caminho)
{
    QString b = base.trimmed();
    while (b.endsWith(u'/'))
        b.chop(1);
    return b + caminho;
}

} // namespace tavoren
