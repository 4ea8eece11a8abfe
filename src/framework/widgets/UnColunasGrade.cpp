/*
 * Carries a grid's column layout to an XML file and back. Saving goes from the header through
 * ObterColunasGrade into a TColunasGrade and then to the file; loading parses the file into the
 * same struct, and LerColunasGrade applies it to the live grid. Columns are matched by field name,
 * so a layout still applies after the grid gains or loses columns. A failed write throws, while a
 * failed read just gives an empty layout.
 */
#include "UnColunasGrade.h"

#include "DBGrid.h"
#include "framework/data/EInOutError.h"
#include "framework/data/Sessao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tavoren {

namespace {

// Accented letters are above 127 and are replaced too: "João.1" gives "Jo_o_1". An empty name
// gives "_", so no part of the path is ever empty.
QString NomeSeguro(const QString& nome)
{
    QString s;
    s.reserve(nome.size());
    for (QChar c : nome)
        s += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' ? c : QChar(u'_');
    return s.isEmpty() ? QStringLiteral("_") : s;
}

} // namespace

QString ArquivoColunasGrade(const QString& Tela, const QString& Grade, const QString& Login)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString usuario = NomeSeguro((Login.isEmpty() ? Sessao().Login : Login).toLower());
    return QDir(base).filePath(QStringLiteral("grades/") + usuario + u'/' + NomeSeguro(Tela) + u'.'
                               + NomeSeguro(Grade) + QStringLiteral(".xml"));
}

TColunasGrade ObterColunasGrade(const TDBGrid* Grid, const QString& Arquivo)
{
    TColunasGrade r;
    r.Arquivo = Arquivo;
    const QHeaderView* h = Grid->horizontalHeader();
    for (int visual = 0; visual < Grid->ColumnCount(); ++visual) {
        // The loop goes by place on screen, but columns and widths are asked for by logical index.
        // If logical column 2 was dragged to the front, visual 0 gives logical 2, and that column
        // is stored first with IndexColuna 0.
        const int logico = h->logicalIndex(visual);
        TColumn* c = Grid->Columns(logico);
        r.DadosColunas.append({visual, c->FieldName, c->TitleCaption(), Grid->columnWidth(logico), c->Visible()});
    }
    return r;
}

void GravarColunasGrade(const TColunasGrade& Colunas)
{
    QDir().mkpath(QFileInfo(Colunas.Arquivo).absolutePath());
    if (QFile::exists(Colunas.Arquivo))
        QFile::remove(Colunas.Arquivo);
    QSaveFile f(Colunas.Arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw EInOutError(("Não foi possível gravar " + Colunas.Arquivo).toStdString());
    QXmlStreamWriter x(&f);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("DadosGrid"));
    x.writeStartElement(QStringLiteral("DadosColunas"));
    for (const TDadosColuna& c : Colunas.DadosColunas) {
        x.writeStartElement(QStringLiteral("Item"));
        x.writeTextElement(QStringLiteral("IndexColuna"), QString::number(c.IndexColuna));
        x.writeTextElement(QStringLiteral("NomeCampo"), c.NomeCampo);
        x.writeTextElement(QStringLiteral("Descricao"), c.Descricao);
        x.writeTextElement(QStringLiteral("Tamanho"), QString::number(c.Tamanho));
        x.writeTextElement(QStringLiteral("Visivel"), c.Visivel ? QStringLiteral("True") : QStringLiteral("False"));
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    // QSaveFile puts the file under its final name only here, and a write error during the steps
    // above also shows up as a false commit.
    if (!f.commit())
        throw EInOutError(("Não foi possível gravar " + Colunas.Arquivo).toStdString());
}

void GravarColunasGrade(const TDBGrid* Grid, const QString& Arquivo)
{
    GravarColunasGrade(ObterColunasGrade(Grid, Arquivo));
}

TColunasGrade LerArquivoColunasGrade(const QString& Arquivo)
{
    TColunasGrade r;
    r.Arquivo = Arquivo;
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    QXmlStreamReader x(&f);
    TDadosColuna atual;
    bool dentro = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const auto nome = x.name();
            if (nome == QLatin1String("Item")) {
                // Starting from a fresh item keeps the previous column's values out: an element
                // absent from this one leaves its default, visible and width 0.
                atual = TDadosColuna();
                dentro = true;
            } else if (dentro) {
                // Reads up to the element's own end tag, so the loop next meets a sibling or the
                // end of Item. It must not run on the outer elements, hence `dentro`: their child
                // elements would raise a parse error.
                const QString texto = x.readElementText();
                if (nome == QLatin1String("IndexColuna"))
                    atual.IndexColuna = texto.toInt();
                else if (nome == QLatin1String("NomeCampo"))
                    atual.NomeCampo = texto;
                else if (nome == QLatin1String("Descricao"))
                    atual.Descricao = texto;
                else if (nome == QLatin1String("Tamanho"))
                    atual.Tamanho = texto.toInt();
                else if (nome == QLatin1String("Visivel"))
                    atual.Visivel = texto.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("Item")) {
            r.DadosColunas.append(atual);
            dentro = false;
        }
    }
    // A file cut short may have given some whole items before the error. They are dropped, so that
    // half a layout is never applied.
    if (x.hasError())
        r.DadosColunas.clear();
    return r;
}

bool LerColunasGrade(TDBGrid* Grid, const QString& Arquivo)
{
    const TColunasGrade lidas = LerArquivoColunasGrade(Arquivo);
    if (lidas.DadosColunas.isEmpty())
        return false;
    QList<TDadosColuna> ordem = lidas.DadosColunas;
    // Places are filled from the left, so each later move only shifts columns to the right of
    // those already settled.
    std::sort(ordem.begin(), ordem.end(),
              [](const TDadosColuna& a, const TDadosColuna& b) { return a.IndexColuna < b.IndexColuna; });
    QHeaderView* h = Grid->horizontalHeader();
    int lugar = 0;
    for (const TDadosColuna& d : ordem) {
        TColumn* c = Grid->ColumnByFieldName(d.NomeCampo);
        if (!c)
            continue;
        c->SetTitleCaption(d.Descricao);
        // A width that was missing or not a number was read as 0, and the column keeps the width
        // it has.
        if (d.Tamanho > 0)
            Grid->setColumnWidth(c->Index(), d.Tamanho);
        c->SetVisible(d.Visivel);
        // The place is asked for again each time because earlier moves shift the rest. With A B C
        // on screen and C A B stored, C moves from 2 to 0, and then A and B are already at 1 and
        // 2.
        const int de = h->visualIndex(c->Index());
        if (de != lugar)
            h->moveSection(de, lugar);
        // Counted only for columns found, so a stored field the grid no longer has leaves no gap.
        ++lugar;
    }
    return true;
}

} // namespace tavoren
