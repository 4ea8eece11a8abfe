/*
 * Keeps an invoice's nfe row in step with its electronic document through direct SQL commands
 * keyed by the invoice code. The row has to exist before the protocol or the printed mark is
 * written, because those are plain updates.
 */
#include "EventosNFe.h"

#include "framework/data/EventosConsulta.h"

#include "dfe/DFeConversao.h"
#include "dfe/DFeMensagens.h"

namespace tavoren {

QString RemoverPrefixoIdNFe(const QString& Texto)
{
    return Texto.size() <= 3 ? QString() : Texto.mid(3);
}

// Repeating the call is harmless: the insert selects nothing once a row with this nfenfcod exists.
void GarantirLinhaNFe(int CodigoNota)
{
    ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie) "
                                   "select nfcod, nfempparcod, nfparcod, nfnum, nfserie from nf "
                                   "where nfcod = :0 and not exists (select 1 from nfe where nfenfcod = :1)"),
                    QVariantList{CodigoNota, CodigoNota});
}

void GravarProtocoloNFe(int CodigoNota, const dfe::TProtDFeCollectionItem& Protocolo)
{
    // Nine markers, numbered without :3, take nine values in the order written; keep both lists
    // aligned. An invalid receipt date becomes empty text.
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_dhrecbto =:0, nfe_infprot_nprot =:1, "
                                   "nfe_infprot_msg =:2, nfe_infprot_id =:4, nfe_infprot_tpamb =:5, "
                                   "nfe_infprot_veraplic =:6, nfe_infprot_digval =:7, nfe_infprot_cstat =:8 "
                                   "where nfenfcod =:9"),
                    QVariantList{Protocolo.dhRecbto.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), Protocolo.nProt,
                                 Protocolo.xMotivo, QStringLiteral("0"), dfe::TpAmbToStr(Protocolo.tpAmb),
                                 Protocolo.verAplic, Protocolo.digVal, QString::number(Protocolo.cStat),
                                 CodigoNota});
}

void MarcarNotaImpressa(int CodigoNota)
{
    ExecutarComando(QStringLiteral("update nfe set nfe_danfe = 'S' where nfenfcod = :0"), CodigoNota);
}

} // namespace tavoren
