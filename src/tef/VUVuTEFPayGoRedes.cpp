/*
 * Fills the network table from the override file if it exists, otherwise from the embedded
 * resource, and finds rows by a linear scan on code or name. Each lookup loads the table first
 * while Carregada is false, so a failed open is tried again on the next call. Results point into
 * m_redes, so a later Carregar invalidates them.
 */
#include "VUVuTEFPayGoRedes.h"

#include "framework/data/PastaPrograma.h"

#include <QFile>
#include <QStringList>

namespace tavoren {

TVUVuTEFPayGoTabelaRedes::TVUVuTEFPayGoTabelaRedes()
    : ArquivoRedes(ArquivoPastaPrograma(QStringLiteral("RedesPayGo.txt")))
{
}

bool TVUVuTEFPayGoTabelaRedes::Carregar()
{
    m_redes.clear();
    QFile f(!ArquivoRedes.isEmpty() && QFile::exists(ArquivoRedes)
                ? ArquivoRedes
                : QStringLiteral(":/tef/") + NomeRecurso + QStringLiteral(".dat"));
    Carregada = f.open(QIODevice::ReadOnly);
    if (!Carregada)
        return false;
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString linha : linhas) {
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linha.split(QLatin1Char('|'));
        // Blank lines split into one field and drop out here.
        if (c.size() < 4)
            continue;
        bool ok = false;
        TVUVuTEFPayGoRede r;
        r.CodigoPayGo = c[0].trimmed().toInt(&ok);
        if (!ok)
            continue;
        r.NomePayGoIP = c[1].trimmed();
        r.NomePayGoWeb = c[2].trimmed();
        // A row survives a bad acquirer code: "7|A|B|" has an empty fourth field, toInt stores 0
        // and reports failure, and 999 replaces that 0.
        r.CodigoSATCFe = c[3].trimmed().toInt(&ok);
        if (!ok)
            r.CodigoSATCFe = 999;
        if (c.size() > 4)
            r.CNPJ = c[4];
        m_redes.push_back(r);
    }
    return true;
}

const TVUVuTEFPayGoRede* TVUVuTEFPayGoTabelaRedes::BuscarPorCodigo(int Codigo)
{
    if (!Carregada)
        Carregar();
    for (const TVUVuTEFPayGoRede& r : m_redes)
        if (r.CodigoPayGo == Codigo)
            return &r;
    return nullptr;
}

const TVUVuTEFPayGoRede* TVUVuTEFPayGoTabelaRedes::BuscarPorNome(const QString& Nome)
{
    if (!Carregada)
        Carregar();
    const QString n = Nome.trimmed().toUpper();
    if (n.isEmpty())
        return nullptr;
    for (const TVUVuTEFPayGoRede& r : m_redes)
        if (r.NomePayGoWeb.toUpper() == n)
            return &r;
    return nullptr;
}

TVUVuTEFPayGoTabelaRedes& TabelaRedesPayGo()
{
    static TVUVuTEFPayGoTabelaRedes tabela;
    return tabela;
}

} // namespace tavoren
