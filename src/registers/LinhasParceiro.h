#pragma once
// The party's lines of the small party-role registers (TFormCadastroParceiro): document, name, address with its
// municipality, telephones, e-mail and site, situation and the group of the identity card - the shared parts of
// the base (TelefonesParceiro, InternetParceiro, GrupoRGParceiro) among them. A register joins them into its
// declaration:
//
//     static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
//         {{Tela("FormProm", "Manutenção de Promotores").Fonte("papel"), Dado("promparcod")},
//          BarraCadastroParceiro(),
//          LinhasParceiro({.Obrigatorios = {"pardes", "parcnpjcpf", "parmuncod"}}), ...});

#include "framework/widgets/DeclaracaoTela.h"

#include <QStringList>

#include <vector>

namespace tavoren {

struct TLinhasParceiro {
    QStringList Obrigatorios;                    // the party's required fields
    const char* Documento = "C.N.P.J./C.P.F.";  // the document's caption
    bool DocumentoDigitos = false;               // the document takes digits only
    bool Site = true;                            // parwww beside the e-mail
    bool Situacao = true;                        // parsit as an option group
};

std::vector<TItem> LinhasParceiro(const TLinhasParceiro& Linhas);

} // namespace tavoren
