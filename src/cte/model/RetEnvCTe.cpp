/*
 * Picks the batch status and the receipt out of a sending answer through the text reader Leitor,
 * under either spelling of the root. The values are gathered in locals and stored in the members
 * together.
 */
#include "RetEnvCTe.h"

namespace tavoren::cte {

bool TretEnvCTe::LerXml()
{
    try {
        // Each call starts again from the whole answer, whatever group an earlier read left in
        // Leitor.
        Leitor.Grupo = Leitor.Arquivo;
        QString grupo = Leitor.ExtrairGrupo(1, QStringLiteral("retEnviCte"));
        if (grupo.isEmpty())
            grupo = Leitor.ExtrairGrupo(1, QStringLiteral("retEnviCTe"));
        if (grupo.isEmpty())
            return false;
        bool ok = false;
        // The attribute is sought by element name, so both spellings are tried here too; an answer
        // without it is still accepted, with versao empty.
        QString v = Leitor.LerAtributo(QStringLiteral("versao"), QStringLiteral("retEnviCte"));
        if (v.isEmpty())
            v = Leitor.LerAtributo(QStringLiteral("versao"), QStringLiteral("retEnviCTe"));
        const TdfeTipoAmbiente amb = StrToTpAmb(ok, Leitor.LerCampo(fcTexto, QStringLiteral("tpAmb")).toString());
        const int uf = Leitor.LerCampo(fcInteiro, QStringLiteral("cUF")).toInt();
        const QString aplic = Leitor.LerCampo(fcTexto, QStringLiteral("verAplic")).toString();
        const int stat = Leitor.LerCampo(fcInteiro, QStringLiteral("cStat")).toInt();
        const QString motivo = Leitor.LerCampo(fcTexto, QStringLiteral("xMotivo")).toString();
        TInfREC rec;
        rec.nRec = Leitor.LerCampo(fcTexto, QStringLiteral("nRec")).toString();
        rec.dhRecbto = Leitor.LerCampo(fcDataHora, QStringLiteral("dhRecbto")).toDateTime();
        rec.tMed = Leitor.LerCampo(fcInteiro, QStringLiteral("tMed")).toInt();
        // Members change only from here on, after the last read that could raise.
        versao = v;
        tpAmb = amb;
        cUF = uf;
        verAplic = aplic;
        cStat = stat;
        xMotivo = motivo;
        infRec = rec;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tavoren::cte
