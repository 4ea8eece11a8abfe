#pragma once
// The invoice consultation's search: the filters as typed on the screen turned into one SELECT whose every typed
// value and code list is bound (a quote or a '%' typed is searched for as it stands), one row per invoice. Item-level
// filters (product, packaging, CFOP, batch, supplier) and the client's delivery institution or investor are EXISTS
// conditions, so an invoice with several matching items or addresses is listed once without a DISTINCT over the
// joined rows. "Todos" in the institution or investor list means no filter; a range "Entre :" with only its second
// value starts at 0. A value the search cannot read (a number with letters, say) throws std::runtime_error with the
// message for the user, before anything runs.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tavoren {

struct TFiltroConsultaNF {
    QVariantList Empresas;        // company codes (one or several)
    int Mostrar = 0;              // 0 not cancelled, 1 cancelled
    int Natureza = 1;             // 0 entry, 1 exit, 2 both
    int TipoData = 0;             // 0 launch, 1 issue, 2 exit
    bool QualquerData = false;
    QDate De, Ate;
    QString Numero, Serie, Especie, Pedido; // number and order: one code or several separated by ','
    QString Parceiro, Carregamento, Representante, RepresentanteAlternativo, Produto, Embalagem, Cobranca, Plano,
        GrupoCliente, AreaVenda, Fornecedor, CFOP, Lote, Transportadora;
    int TipoFornecedor = 0;       // 0 main, 1 alternative
    QStringList Operacoes;        // operation codes
    QStringList TiposOperacao;    // operation type letters
    QString Instituicao, Investidor; // contained in the client's delivery addresses; "Todos" or '' none
    int ModoUF = 0;               // 0 all, 1 equal to, 2 different from
    QString UF;
    int ModoValor = 0;            // 0 at least, 1 below, 2 between
    QString Valor1, Valor2;
    int ModoNumero = 0;           // the same for the number range
    QString Numero1, Numero2;
    QString DevolucaoNumero, DevolucaoSerie;
    int SituacaoReceita = 0;      // "Todas", "Não autorizada", "Autorizada", "Canceladas", "Denegada", "Inutilizadas",
                                  // "Contingência - FSDA", "Contingência - DPEC"
    int StatusOperacao = 0;       // "Todas", "GC e C", "GC e G", "G e C", "G", "GC", "C"
    int NotaDevolvida = 0;        // "Todas", "Sim", "Não"
    int Ordem = 0;                // launch, issue, exit, partner, load
    bool Crescente = true;
};

// The statement (markers :0, :1 ... in the order of `Parametros`, which it fills).
QString SQLConsultaNF(const TFiltroConsultaNF& Filtro, QVariantList& Parametros);

// The listing's totals as the status bar shows them: products, exempt, other, invoice total and the net value
// (total less IPI, ST, freight, insurance and other expenses), each rounded to the cent.
struct TTotaisConsultaNF {
    int Notas = 0;
    double Produtos = 0, Isento = 0, Outros = 0, Total = 0, Liquido = 0;
    QString TextoStatus() const; // "Numero de Notas: n   Valor Venda (Produtos): x   Valor Total: y"
};

class TDataSet;
// The totals of an open result of the search, from its rows (the statement is not run again).
TTotaisConsultaNF TotalizarConsultaNF(TDataSet& Resultado);

} // namespace tavoren
