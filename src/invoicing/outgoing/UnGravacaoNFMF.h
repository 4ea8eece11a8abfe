#pragma once
// Manifest invoices (sales made outside the establishment, typed from forms already printed): their settings, the
// ICMS of a line from its product's tax group, and their save and deletion. A manifest is stored as printed ("IM")
// under the company's manifest operation for one of its two generic buyers, moves no stock and writes no money.
//
// The save runs in one transaction on the connection it is handed (the caller's, or one of its own): the buyer's row
// locked, the number checked under that lock (and kept once per company, buyer, number and series by the key
// nf_manifesto), the totals computed anew from the lines, then the invoice, its status row and its lines written.
// Nothing of a refused or failed save stays. See docs/outgoing-maintenance.md.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

// The company's manifest settings (conf_nfmf_*: 212, 1 and 2 unless set otherwise), each checked against its
// register: a missing operation or buyer raises std::runtime_error naming it and the setting.
struct TConfiguracaoManifesto {
    int Operacao = 0;
    int Estadual = 0;      // the buyer of an in-state sale
    int Interestadual = 0; // the buyer of an interstate one
};
TConfiguracaoManifesto LerConfiguracaoManifesto(TDatabase& Banco, int Empresa);

// A tax group as a manifest line reads it (gt).
struct TGrupoManifesto {
    bool Isento = false;    // gtisento 'S'
    double Reducao = 0;     // gtpercrbcicms
    double Pauta = 0;       // gtpauta, a base per unit
    double Aliquota = 0;    // gtaliqicms
    QString CST;            // gtcst
};
// A line's ICMS: exempt, other (no rate), reduced base, fixed base per unit or the plain rate; base and value
// rounded to the cent per line, so the header is the sum of its lines.
struct TImpostoManifesto {
    double Base = 0, Aliquota = 0, ICMS = 0, Isento = 0, Outros = 0;
    QString CST;
};
TImpostoManifesto CalcularImpostoManifesto(const TGrupoManifesto& Grupo, double Quantidade, double ValorTotal);

struct TItemManifesto {
    int Produto = 0;
    int SubSegmento = 0;   // the packaging's sub-segment (uvessegcod)
    QString Unidade;       // the packaging's unit and multiplier as chosen
    double Multiplicador = 1;
    double Quantidade = 0;
    double ValorTotal = 0; // quantity x unit value
};
struct TNotaManifesto {
    int Empresa = 0, Parceiro = 0, Numero = 0, Usuario = 0, Operacao = 0;
    QString Serie;
    QDate Emissao, Saida;
    QDateTime Lancamento;
    bool Interestadual = false; // the products' interstate tax groups (estgtcodi) and CFOP 6104; else 5104
    double Desconto = 0;
    QList<TItemManifesto> Itens;
};

// The number already taken: "Nota já cadastrada.".
class ENotaManifestoCadastrada : public std::runtime_error {
public:
    ENotaManifestoCadastrada() : std::runtime_error("Nota já cadastrada.") {}
};

// Saves a new manifest; returns its nfcod. Refusals: ENotaManifestoCadastrada; a line without a tax group in the
// company names its product.
int GravarNotaManifesto(TDatabase& Banco, const TNotaManifesto& Nota);

// A manifest's lines, status rows and header deleted, in one transaction.
void ExcluirNotaManifesto(TDatabase& Banco, int Numero, const QString& Serie, int Parceiro, int Empresa);

} // namespace tavoren
