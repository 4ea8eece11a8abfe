#pragma once
// What the invoice forms of layouts 32, 34 and 33 share: the fatura block of their installments payable by bank
// slip (document kind 'BO'), its limits as arguments, and layout 32's position table on a form's own geometry (33's
// narrower form runs it with its lines and columns).

#include "FormularioTexto.h"

#include <array>

namespace tavoren {

// The fatura lines: the installments of the statement (only 'BO' rows), three entries to a line, the n-th numbered
// "#0000 n/total" over those rows, its due date and value right-aligned in the widths given.
struct TFaturaBoleto {
    int Numero = 13, Vencimento = 16, Valor = 16;
    QString Primeira = QStringLiteral("  "); // the blanks the first line starts with
    QString Demais = QStringLiteral("  ");   // and every further line
    int Linhas = 0;                          // at most this many lines, the rest left out (0: no limit)
    bool SemParcelas = true;                 // an invoice without them still writes the first line's blanks
};
QStringList LinhasFaturaBoleto(const TNotaFormulario& Nota, const TFaturaBoleto& Fatura);

// A field's place: target line (0 the next line), column of the text handed to the line writer, width.
struct TPosicaoBoleto {
    int Linha = 0, Coluna = 1, Largura = 0;
};
// Layout 32's table on a geometry: every field of its form at its place. A width of 0 leaves the field out.
struct TGeometriaBoleto {
    TPosicaoBoleto Marca, Numero, Operacao, CFOP, Cliente, Documento, Emissao, Rua, Bairro, CEP, Saida, Municipio,
        Fone, UF, Inscricao, Hora;
    int LinhaFatura = 0, ColunaFatura = 1;
    TFaturaBoleto Fatura;
    int LinhaItem = 0;
    TPosicaoBoleto Codigo, Descricao, CFOPItem, CST, Unidade, Quantidade, Unitario, TotalItem, Aliquota;
    bool CSTSemOrigem = false; // the CST's second and third characters only
    std::array<TPosicaoBoleto, 5> Impostos, Valores; // the two totals lines
    TPosicaoBoleto Transportadora, Frete, DocumentoTransportadora, Endereco, MunicipioTransportadora,
        UFTransportadora, InscricaoTransportadora, Soma, Especie, Marcas, PesoBruto, PesoLiquido, Folha, Referencias,
        Rodape, NumeroRodape;
    // The continued form: stars on the totals lines, the form mark, lines of stars in place of the references.
    std::array<int, 5> LinhasEstrelas{};
    TPosicaoBoleto Estrelas, FolhaContinua, EstrelasReferencias;
};
std::vector<TCampoFormulario> CamposBoleto(const TGeometriaBoleto& Geometria);

// Layout 32's geometry (the 96-line form, no margin), which layout 34 changes in a few lines.
const TGeometriaBoleto& GeometriaLayout32();

} // namespace tavoren
