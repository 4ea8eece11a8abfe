/*
 * Adds the NF-e's state to the base checks, which run first. ProtocolosNFe fixes the column order
 * that ValidarProtocoloNFe reads by index, so the two must change together.
 */
#include "UnValidadorCancelamentoNotaFiscalEletronica.h"

#include "framework/data/EventosConsulta.h"

#include <stdexcept>

namespace tavoren {

QVariantList ProtocolosNFe(int CodigoNota)
{
    return AbrirConsultaValor(QStringLiteral("select nfe_infprot_nprot, nfe_infcanc_nprot, nfe_infinut_nprot, "
                                             "nfe_infdeneg_nprot from nfe where nfenfcod = :0"),
                              CodigoNota)
        .toList();
}

void TValidadorCancelamentoNotaFiscalEletronica::Validar()
{
    TValidadorCancelamentoNotaFiscal::Validar();
    ValidarProtocoloNFe();
}

void TValidadorCancelamentoNotaFiscalEletronica::ValidarProtocoloNFe()
{
    if (!OperacaoEmiteNFe(TipoOperacao(), Empresa()))
        return;
    const QVariantList p = ProtocolosNFe(NotaFiscal());
    // A missing position or blank text counts as no protocol, so an invoice without an NF-e row is
    // refused as not sent.
    auto tem = [&](int i) { return !p.value(i).toString().trimmed().isEmpty(); };
    // Tested before the authorisation, because an inutilised number has none and would otherwise
    // be refused as not sent.
    if (tem(2) || tem(3))
        return;
    if (!tem(0))
        throw std::runtime_error("Essa nota não foi enviada para a receita. \r\nPara cancelar essa nota é necessário "
                                 "primeiramente enviar e cancelar na receita.");
    if (!tem(1))
        throw std::runtime_error("Essa nota não foi cancelada nem inutilizada na receita. \r\nPara cancelar essa nota "
                                 "é necessário primeiramente cancelar ou inutilizar na receita.");
}

} // namespace tavoren
