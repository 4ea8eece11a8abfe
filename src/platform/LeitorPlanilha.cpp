/*
 * Reads the first sheet of an .xlsx or .xls file into a TPlanilha, a sparse table of texts keyed
 * by line and column. Abrir picks the reader by the ending of the file name: LerXlsx opens the zip
 * and walks its XML parts, LerXls asks libfreexl for one cell after another, and both store what
 * they find through Definir. Failures go through Falhar, which throws, so the scope guards close
 * the open file on the way out. ParaDataHoraPlanilha stands apart and turns a cell's text into a
 * date when a caller wants one.
 */
#include "LeitorPlanilha.h"

#include <freexl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <minizip/unzip.h>

#include <QFileInfo>
#include <QList>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace tavoren {

namespace {

[[noreturn]] void Falhar(const QString& caminho, const QString& motivo)
{
    throw std::runtime_error(QStringLiteral("Não foi possível ler a planilha \"%1\": %2").arg(caminho, motivo).toStdString());
}

QString Numero(double v)
{
    // Fifteen significant digits hide the binary noise of a double: 0.1 + 0.2 comes out as "0.3",
    // not "0.30000000000000004". From 1e15 on the text takes exponent form ("1e+15").
    return QString::number(v, 'g', 15);
}

// ---- .xlsx ----

QByteArray LerEntrada(unzFile zip, const QString& nome)
{
    // The 2 makes minizip compare entry names without regard to case. A missing entry yields an
    // empty array, which LerXML turns into a null document.
    if (unzLocateFile(zip, nome.toUtf8().constData(), 2) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK)
        return {};
    QByteArray r;
    char bloco[65536];
    int n;
    while ((n = unzReadCurrentFile(zip, bloco, sizeof bloco)) > 0)
        r.append(bloco, n);
    unzCloseCurrentFile(zip);
    // A negative count is a read or decompression error: what was read so far is dropped, so a
    // cut-off part is not taken for a whole one.
    return n < 0 ? QByteArray() : r;
}

using TDocumento = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

TDocumento LerXML(const QByteArray& dados)
{
    // XML_PARSE_NONET keeps the parser off the network, and XML_PARSE_HUGE lifts its built-in
    // limits, which a large sheet can exceed.
    return TDocumento(dados.isEmpty() ? nullptr
                                      : xmlReadMemory(dados.constData(), int(dados.size()), nullptr, nullptr,
                                                      XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_HUGE),
                      &xmlFreeDoc);
}

bool Nome(const xmlNode* n, const char* nome)
{
    return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST nome) == 0;
}

QString Atributo(const xmlNode* n, const char* nome)
{
    // libxml2 keeps a namespace prefix apart from the name, so "id" finds r:id and does not match
    // sheetId.
    for (const xmlAttr* a = n->properties; a; a = a->next)
        if (xmlStrcmp(a->name, BAD_CAST nome) == 0 && a->children)
            return QString::fromUtf8(reinterpret_cast<const char*>(a->children->content));
    return {};
}

QString TextoDe(const xmlNode* n)
{
    xmlChar* t = xmlNodeGetContent(n);
    const QString r = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
    // xmlNodeGetContent returns a copy that belongs to the caller, so it is freed here once
    // converted.
    xmlFree(t);
    return r;
}

// The text of every <t> below a node (a shared string's runs joined).
QString Textos(const xmlNode* n)
{
    QString r;
    for (const xmlNode* c = n->children; c; c = c->next) {
        if (Nome(c, "t"))
            r += TextoDe(c);
        else if (Nome(c, "r"))
            r += Textos(c);
    }
    return r;
}

template <class F> void Percorrer(const xmlNode* n, const char* nome, F&& f)
{
    // Covers n and its following siblings, going down only into nodes that do not match: the
    // children of a match are left to f. A null n does nothing.
    for (; n; n = n->next) {
        if (Nome(n, nome))
            f(n);
        else if (n->children)
            Percorrer(n->children, nome, f);
    }
}

// "D12" -> line 12, column 4.
bool Referencia(const QString& r, int& linha, int& coluna)
{
    coluna = 0;
    int i = 0;
    // The letters are base-26 digits counted from A = 1: "AA12" gives 1 * 26 + 1 = column 27, and
    // the rest of the text, "12", is the line.
    for (; i < r.size() && r[i].isLetter(); ++i)
        coluna = coluna * 26 + (r[i].toUpper().unicode() - u'A' + 1);
    bool ok = false;
    linha = r.mid(i).toInt(&ok);
    return ok && coluna > 0 && linha > 0;
}

void LerXlsx(const QString& caminho, TPlanilha& p)
{
    unzFile zip = unzOpen64(QFile::encodeName(caminho).constData());
    if (!zip)
        Falhar(caminho, QStringLiteral("o arquivo não é uma pasta de trabalho .xlsx"));
    const auto fechar = qScopeGuard([&] { unzClose(zip); });
    // The first sheet of the workbook, through its relationship.
    const TDocumento livro = LerXML(LerEntrada(zip, QStringLiteral("xl/workbook.xml")));
    const TDocumento relacoes = LerXML(LerEntrada(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
    if (!livro || !relacoes)
        Falhar(caminho, QStringLiteral("a pasta de trabalho não tem planilhas"));
    QString id;
    Percorrer(xmlDocGetRootElement(livro.get()), "sheet", [&](const xmlNode* n) {
        // The first sheet listed in the workbook wins, which need not be the part named
        // sheet1.xml; hence the detour through the relationship id.
        if (id.isEmpty())
            id = Atributo(n, "id");
    });
    QString alvo;
    Percorrer(xmlDocGetRootElement(relacoes.get()), "Relationship", [&](const xmlNode* n) {
        if (Atributo(n, "Id") == id)
            alvo = Atributo(n, "Target");
    });
    if (alvo.isEmpty())
        Falhar(caminho, QStringLiteral("a pasta de trabalho não tem planilhas"));
    // A target is relative to xl/ unless it starts with a slash: "worksheets/sheet1.xml" and
    // "/xl/worksheets/sheet1.xml" both become "xl/worksheets/sheet1.xml", the form of the zip's
    // entry names.
    alvo = alvo.startsWith(u'/') ? alvo.mid(1) : QStringLiteral("xl/") + alvo;
    QList<QString> compartilhados;
    // This part is optional, as a workbook without shared texts may lack it. Cells refer to the
    // items by position, so an item without text must still add its empty string.
    if (const TDocumento s = LerXML(LerEntrada(zip, QStringLiteral("xl/sharedStrings.xml"))))
        Percorrer(xmlDocGetRootElement(s.get()), "si", [&](const xmlNode* n) { compartilhados << Textos(n); });
    const TDocumento folha = LerXML(LerEntrada(zip, alvo));
    if (!folha)
        Falhar(caminho, QStringLiteral("a primeira planilha não pôde ser lida"));
    Percorrer(xmlDocGetRootElement(folha.get()), "c", [&](const xmlNode* c) {
        int linha, coluna;
        if (!Referencia(Atributo(c, "r"), linha, coluna))
            return;
        const QString tipo = Atributo(c, "t");
        QString valor;
        // The formula element is not read: a formula cell gives the result last stored in the
        // file.
        for (const xmlNode* f = c->children; f; f = f->next) {
            if (Nome(f, "v"))
                valor = TextoDe(f);
            else if (Nome(f, "is"))
                valor = Textos(f);
        }
        if (tipo == u"s")
            valor = compartilhados.value(valor.toInt());
        else if (tipo == u"b")
            valor = valor == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        p.Definir(linha, coluna, valor);
    });
}

// ---- .xls ----

void LerXls(const QString& caminho, TPlanilha& p)
{
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(caminho).constData(), &h) != FREEXL_OK)
        Falhar(caminho, QStringLiteral("o arquivo não é uma pasta de trabalho .xls"));
    const auto fechar = qScopeGuard([&] { freexl_close(h); });
    unsigned int linhas = 0;
    unsigned short colunas = 0;
    // The sheet has to be selected first, since the dimensions and cell values libfreexl returns
    // are those of the active sheet.
    if (freexl_select_active_worksheet(h, 0) != FREEXL_OK || freexl_worksheet_dimensions(h, &linhas, &colunas) != FREEXL_OK)
        Falhar(caminho, QStringLiteral("a primeira planilha não pôde ser lida"));
    for (unsigned int l = 0; l < linhas; ++l)
        for (unsigned short c = 0; c < colunas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, l, c, &v) != FREEXL_OK)
                Falhar(caminho, QStringLiteral("a célula da linha %1, coluna %2 não pôde ser lida").arg(l + 1).arg(c + 1));
            QString t;
            switch (v.type) {
            case FREEXL_CELL_INT: t = QString::number(v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: t = Numero(v.value.double_value); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: t = QString::fromUtf8(v.value.text_value); break;
            // Empty cells and other types are not stored; the continue belongs to the column loop
            // and skips Definir.
            default: continue;
            }
            p.Definir(int(l) + 1, int(c) + 1, t);
        }
}

} // namespace

TPlanilha TPlanilha::Abrir(const QString& Caminho)
{
    if (!QFileInfo(Caminho).isFile())
        Falhar(Caminho, QStringLiteral("o arquivo não existe"));
    TPlanilha p;
    // ".xlsx" does not end in ".xls", so the test tells them apart; a name with another ending is
    // tried as .xlsx.
    if (Caminho.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        LerXls(Caminho, p);
    else
        LerXlsx(Caminho, p);
    return p;
}

QString TPlanilha::Texto(int Linha, int Coluna) const
{
    return m_celulas.value((quint64(quint32(Linha)) << 32) | quint32(Coluna));
}

void TPlanilha::Definir(int Linha, int Coluna, const QString& Texto)
{
    m_celulas.insert((quint64(quint32(Linha)) << 32) | quint32(Coluna), Texto);
    m_linhas = qMax(m_linhas, Linha);
}

QDateTime ParaDataHoraPlanilha(const QString& Texto)
{
    const QString t = Texto.trimmed();
    bool numero = false;
    const double serial = t.toDouble(&numero);
    if (numero) {
        // A time of day is seldom an exact binary fraction, so the product is rounded; cutting it
        // off could lose a second.
        const qint64 segundos = qint64(std::llround(serial * 86400.0));
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(segundos);
    }
    for (const char* formato : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss",
                                "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        // The whole text must match a format, so a date with a time is not taken by the date-only
        // forms.
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace tavoren
