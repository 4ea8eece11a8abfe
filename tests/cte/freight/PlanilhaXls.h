#pragma once
// A minimal Excel 97-2003 workbook (.xls) written by the test itself: one worksheet whose cells are texts (through
// the shared string table) or numbers, in a BIFF8 "Workbook" stream inside a compound file of 512-byte sectors. The
// stream is kept above the 4096 bytes under which it would go to the mini stream (an unused long string pads it),
// so the file needs only its FAT, its directory and the stream's own sectors.

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace tavoren::test::xls {

// Cells by (row, column), both from 0.
using Celulas = std::map<std::pair<int, int>, std::variant<QString, double>>;

namespace detalhe {

inline void u16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
inline void u32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
inline void registro(QByteArray& b, quint16 tipo, const QByteArray& corpo)
{
    u16(b, tipo);
    u16(b, quint16(corpo.size()));
    b += corpo;
}
inline QByteArray bof(quint16 tipo)
{
    QByteArray c;
    u16(c, 0x0600); // BIFF8
    u16(c, tipo);   // 0x0005 workbook globals, 0x0010 worksheet
    u16(c, 0x0DBB);
    u16(c, 0x07CC);
    u32(c, 0);
    u32(c, 0x06);
    return c;
}
// Uncompressed UTF-16 string with a 16-bit length (the shared string table's form).
inline QByteArray texto16(const QString& t)
{
    QByteArray c;
    u16(c, quint16(t.size()));
    c.append(char(1));
    for (QChar ch : t)
        u16(c, ch.unicode());
    return c;
}

inline QByteArray fluxo(const Celulas& celulas)
{
    std::vector<QString> textos;
    std::map<QString, quint32> indices;
    int linhas = 0, colunas = 0;
    for (const auto& [pos, valor] : celulas) {
        linhas = std::max(linhas, pos.first + 1);
        colunas = std::max(colunas, pos.second + 1);
        if (const auto* t = std::get_if<QString>(&valor); t && !indices.count(*t)) {
            indices[*t] = quint32(textos.size());
            textos.push_back(*t);
        }
    }
    textos.push_back(QString(2040, u'x')); // the padding, never referenced

    QByteArray g;
    registro(g, 0x0809, bof(0x0005));
    QByteArray cp;
    u16(cp, 1200);
    registro(g, 0x0042, cp);
    registro(g, 0x00E0, QByteArray(20, '\0')); // one cell format, "General"
    QByteArray sst;
    u32(sst, quint32(textos.size()));
    u32(sst, quint32(textos.size()));
    for (const QString& t : textos)
        sst += texto16(t);
    // The sheet's record: its position is patched once the globals' size is known.
    QByteArray folha;
    u32(folha, 0);
    folha.append(char(0));
    folha.append(char(0));
    const QByteArray nome = QByteArrayLiteral("Plan1");
    folha.append(char(nome.size()));
    folha.append(char(0));
    folha += nome;
    const int posFolha = g.size() + 4;
    registro(g, 0x0085, folha);
    registro(g, 0x00FC, sst);
    registro(g, 0x000A, {});

    QByteArray s;
    registro(s, 0x0809, bof(0x0010));
    QByteArray dim;
    u32(dim, 0);
    u32(dim, quint32(linhas));
    u16(dim, 0);
    u16(dim, quint16(colunas));
    u16(dim, 0);
    registro(s, 0x0200, dim);
    for (const auto& [pos, valor] : celulas) {
        QByteArray c;
        u16(c, quint16(pos.first));
        u16(c, quint16(pos.second));
        u16(c, 0);
        if (const auto* t = std::get_if<QString>(&valor)) {
            u32(c, indices[*t]);
            registro(s, 0x00FD, c);
        } else {
            const double d = std::get<double>(valor);
            quint64 bits;
            std::memcpy(&bits, &d, 8);
            char b8[8];
            qToLittleEndian(bits, b8);
            c.append(b8, 8);
            registro(s, 0x0203, c);
        }
    }
    registro(s, 0x000A, {});

    qToLittleEndian(quint32(g.size()), g.data() + posFolha);
    return g + s;
}

} // namespace detalhe

// The file's bytes.
inline QByteArray Livro(const Celulas& celulas)
{
    using namespace detalhe;
    constexpr quint32 kFim = 0xFFFFFFFE, kLivre = 0xFFFFFFFF, kFat = 0xFFFFFFFD;
    QByteArray dados = fluxo(celulas);
    const quint32 tamanho = quint32(dados.size());
    Q_ASSERT(tamanho >= 4096);
    const int setores = (dados.size() + 511) / 512;
    dados.append(QByteArray(setores * 512 - dados.size(), '\0'));
    Q_ASSERT(2 + setores <= 128);

    QByteArray h;
    h += QByteArray::fromHex("D0CF11E0A1B11AE1");
    h += QByteArray(16, '\0');
    u16(h, 0x003E);
    u16(h, 0x0003);
    u16(h, 0xFFFE);
    u16(h, 9);
    u16(h, 6);
    h += QByteArray(6, '\0');
    u32(h, 0);    // directory sectors (none counted in version 3)
    u32(h, 1);    // FAT sectors
    u32(h, 1);    // first directory sector
    u32(h, 0);
    u32(h, 4096); // mini stream cutoff
    u32(h, kFim); // no mini FAT
    u32(h, 0);
    u32(h, kFim); // no further FAT list
    u32(h, 0);
    u32(h, 0);    // the FAT is sector 0
    for (int i = 1; i < 109; ++i)
        u32(h, kLivre);

    QByteArray fat;
    u32(fat, kFat);
    u32(fat, kFim);
    for (int i = 0; i < setores; ++i)
        u32(fat, i + 1 < setores ? quint32(3 + i) : kFim);
    while (fat.size() < 512)
        u32(fat, kLivre);

    const auto entrada = [](const QString& nome, quint8 tipo, quint32 filho, quint32 inicio, quint32 bytes) {
        QByteArray e;
        for (QChar ch : nome)
            u16(e, ch.unicode());
        u16(e, 0);
        const quint16 comprimento = quint16(e.size());
        e.append(QByteArray(64 - e.size(), '\0'));
        u16(e, comprimento);
        e.append(char(tipo));
        e.append(char(1)); // black
        u32(e, 0xFFFFFFFF);
        u32(e, 0xFFFFFFFF);
        u32(e, filho);
        e += QByteArray(16 + 4 + 8 + 8, '\0');
        u32(e, inicio);
        u32(e, bytes);
        u32(e, 0);
        return e;
    };
    QByteArray dir = entrada(QStringLiteral("Root Entry"), 5, 1, kFim, 0)
                     + entrada(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2, tamanho);
    for (int i = 0; i < 2; ++i) {
        QByteArray vazia(128, '\0');
        for (int o : {68, 72, 76})
            qToLittleEndian(quint32(0xFFFFFFFF), vazia.data() + o);
        dir += vazia;
    }
    return h + fat + dir + dados;
}

} // namespace tavoren::test::xls
