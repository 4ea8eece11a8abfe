#pragma once
// Column layouts of grids kept per user: which field each column shows, its title, width, visibility and place,
// written to an XML file and read back when the screen opens again.
//
//     GravarColunasGrade(grid, ArquivoColunasGrade(NomeClasseTela, "DBGrid1"));   // when the screen closes
//     LerColunasGrade(grid, ArquivoColunasGrade(NomeClasseTela, "DBGrid1"));      // after it builds the grid

#include <QList>
#include <QString>

namespace tavoren {

class TDBGrid;

struct TDadosColuna {
    int IndexColuna = 0; // place in the grid, from the left
    QString NomeCampo;
    QString Descricao;   // the title
    int Tamanho = 0;     // width in pixels
    bool Visivel = true;
};

// The layout holder: the columns and the file they are kept in.
struct TColunasGrade {
    QList<TDadosColuna> DadosColunas;
    QString Arquivo;
};

// The layout file of a screen's grid for the logged-in user: <user data folder>/grades/<login>/<screen>.<grid>.xml.
// Characters outside letters, digits, '_' and '-' in the login and names become '_' (a login never reaches
// another folder).
QString ArquivoColunasGrade(const QString& Tela, const QString& Grade, const QString& Login = QString());

TColunasGrade ObterColunasGrade(const TDBGrid* Grid, const QString& Arquivo);
// Writes the grid's layout: the file is replaced. Throws EInOutError when it cannot be written.
void GravarColunasGrade(const TColunasGrade& Colunas);
void GravarColunasGrade(const TDBGrid* Grid, const QString& Arquivo);
// Reads a layout file; empty when there is none or it cannot be read.
TColunasGrade LerArquivoColunasGrade(const QString& Arquivo);
// Applies a stored layout to the grid's columns found by field name (others stay as they are). False without a
// readable file.
bool LerColunasGrade(TDBGrid* Grid, const QString& Arquivo);

} // namespace tavoren
