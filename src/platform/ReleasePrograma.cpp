/*
 * Cuts two pieces out of a caption, joins them as text into one number, and words the two messages
 * for a release mismatch.
 */
#include "ReleasePrograma.h"

namespace tavoren {

int ObterReleasePrograma(const QString& legenda)
{
    const qsizetype ponto = legenda.indexOf(u'.');
    const QString a = ponto > 0 ? legenda.mid(1, ponto - 1) : QString();
    const qsizetype v = legenda.indexOf(u'v');
    const QString versao = legenda.mid(v + 1); // without a 'v': the whole caption
    const qsizetype pontoV = versao.indexOf(u'.');
    const QString b = pontoV > 0 ? versao.left(pontoV) : QString();
    bool ok = false;
    // Joined as text, not added, so the zero of the second piece stays: "133" and "02" give 13302.
    // toInt refuses an empty or non-numeric text, as with "r133.25", where the missing 'v' makes
    // the second piece "r133"; the result is then 0.
    const int release = (a + b).toInt(&ok);
    return ok ? release : 0;
}

int ReleasePrograma() { return ObterReleasePrograma(QLatin1String(kLegendaRelease)); }

QString MensagemBancoSuperior(int releaseBanco, int releasePrograma)
{
    return QStringLiteral("Versão do banco de dados (%1) superior à versão da aplicação (%2). "
                          "Para continuar atualize o Tavoren.")
        .arg(releaseBanco)
        .arg(releasePrograma);
}

QString MensagemProgramaSuperior(int releasePrograma, int releaseBanco)
{
    return QStringLiteral("Versão do Tavoren (%1) superior à versão do banco de dados (%2). "
                          "Para continuar atualize o banco.")
        .arg(releasePrograma)
        .arg(releaseBanco);
}

} // namespace tavoren
