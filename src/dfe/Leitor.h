#pragma once
// TLeitor reads fields and groups out of an XML text by tag name, field kind and occurrence. The text is read once
// (entities not expanded, nothing outside loaded, a DOCTYPE refused: TDocumentoXML), so a group is the
// element itself, nested groups of one name included, and every value is decoded once.
//
//   TLeitor l;
//   l.Arquivo = xml;
//   if (!l.ExtrairGrupo(1, "retConsReciNFe").isEmpty()) cStat = l.LerCampo(fcInteiro, "cStat").toInt();
//   for (int n = 1; !l.ExtrairGrupo(1, "protNFe", {}, n).isEmpty(); ++n) ... ExtrairGrupo(2, "infProt") ...
//
// A text that is not well-formed XML raises EVUVuDFeException from the first cut or read.

#include "DFeLimites.h"
#include "DFeXml.h"
#include "Gerador.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

namespace tavoren::dfe {

class TLeitor {
public:
    QString Arquivo; // the whole text being read
    QString Grupo;   // the group cut last, or any text the caller puts here; fields and attributes are read in it
    // Decimal kinds read as digit strings with an implied point ("12345" as fcDec2 is 123.45).
    bool FloatIsIntString = false;

    // Reads a file (UTF-8, or the encoding its XML declaration names) into Arquivo, lines ending in CR LF.
    // Raises EVUVuDFeException when the file cannot be read.
    bool CarregarArquivo(const QString& nomeArquivo, TTipoXML tipo);

    // Puts `texto` in Arquivo with the document already read from it (for a caller that uses that reading for
    // more than cutting groups, such as checking the signature).
    void DefinirArquivo(const QString& texto, std::shared_ptr<const TDocumentoXML> documento);
    // The reading of Arquivo (the one DefinirArquivo gave, or made once per text), for a caller that walks the
    // elements itself.
    std::shared_ptr<const TDocumentoXML> DocumentoDoArquivo();
    // The content of element `indice` as LerCampo reads it: its decoded text, or its inner XML as written when it
    // holds elements.
    static QString ConteudoDe(const TDocumentoXML& doc, int indice);

    // Cuts the `ocorrencia`-th element named `abertura` out of the group at level `nivel` - 1 (1: the whole
    // text) and keeps it at that level and in Grupo; '' when there is none (the level keeps what it held).
    // `abertura` may name attributes the element must carry: "det nItem=\"2\"". The closing name is the
    // element's own; `fechamento` is accepted for callers that name it.
    QString ExtrairGrupo(int nivel, const QString& abertura, const QString& fechamento = {}, int ocorrencia = 1);
    // The same among the children of that group only: a list whose name a nested group also uses (a modal's `seg`
    // inside a document's) is read without the nested ones.
    QString ExtrairFilho(int nivel, const QString& nome, int ocorrencia = 1);

    // The value of the first element named `tag` (any letter case) in Grupo; with `parar`, an element that comes
    // after the first `parar` element counts as absent. Kinds and empty values as docs/nfe.md lists them.
    QVariant LerCampo(TdfeFormatoCampo tipo, const QString& tag, const QString& parar = {});
    // An attribute of the first element named `tag` in Grupo that carries it (any element when `tag` is
    // empty); "Id=", "Id" and "Reference URI=" (element and attribute) are all accepted. '' when absent.
    QString LerAtributo(const QString& atributo, const QString& tag = {});
    // CNPJ, or CPF when there is no CNPJ.
    QString LerCNPJCPF(const QString& parar = {});

    // The text kept at a level (0: Arquivo as of the last cut).
    QString Nivel(int nivel) const;
    // The element of the group cut at a level (1 to 10), for a caller that walks a long list's items itself; none
    // when the level holds no group. Valid while the reading of Arquivo lasts.
    TNoXML NoDoNivel(int nivel) const;
    // Cuts element `no` of that reading at level `nivel`, as ExtrairGrupo would have cut it there.
    QString CortarNo(int nivel, TNoXML no);

private:
    QString Extrair(int nivel, const QString& abertura, int ocorrencia, bool soFilhos);
    struct Visao {
        std::shared_ptr<const TDocumentoXML> doc;
        int primeiro = 0;
        int ultimo = -1;
        QString texto;
    };
    std::shared_ptr<const TDocumentoXML> Documento(const QString& texto, std::shared_ptr<const TDocumentoXML>& cache,
                                                   QString& fonte);
    Visao VisaoDoArquivo();
    const Visao& VisaoDoGrupo();

    // Where the last cut of a level found its item: the next occurrence of the same list in the same group is
    // sought from there, so a list read item by item is walked once.
    struct Cursor {
        std::shared_ptr<const TDocumentoXML> doc;
        int primeiro = 0;
        int ultimo = -1;
        QByteArray nome;
        bool soFilhos = false;
        int ocorrencia = 0;
        int indice = -1;
    };

    std::array<Visao, 11> m_niveis;
    std::array<Cursor, 11> m_cursores;
    Visao m_grupo; // the view of the text Grupo held when it was last cut or read
    std::shared_ptr<const TDocumentoXML> m_docArquivo;
    QString m_fonteArquivo;
    std::shared_ptr<const TDocumentoXML> m_docGrupo;
    QString m_fonteGrupo;
};

// A decimal number written with '.' or ',' (the last one separates the decimals); nothing when it is no number.
std::optional<double> NumeroDecimal(QStringView texto);
// The same for UTF-8 text.
std::optional<double> NumeroDecimalUtf8(QByteArrayView texto);
// The bytes of an XML file of that kind; raises EVUVuDFeException when it cannot be read, or when it is empty,
// larger than its kind can be (then nothing is read) or in UTF-16.
QByteArray LerArquivoXML(const QString& nomeArquivo, TTipoXML tipo);
// The text of an XML document's bytes: UTF-8 after a byte-order mark, else the encoding its declaration names, else
// UTF-8. Nothing is narrowed: the result holds every character the bytes spell. Bytes that are not valid in
// that encoding raise EVUVuDFeException (never replaced silently).
// `utf8`, when given, receives the text's UTF-8 when that is the bytes themselves (after a byte-order mark), and
// is left empty otherwise.
QString TextoXML(const QByteArray& bytes, QByteArray* utf8 = nullptr);

// The first element named `nome` (qualified or local name) of an XML text, its bytes as written, tags included;
// '' when there is none or the text is not XML.
QString ElementoComoEscrito(const QString& xml, QByteArrayView nome);

// The value of a child element named `nome` (exactly) of `pai`, for the readers that walk an answer's elements
// themselves; a missing child reads as '', 0 or no date, and a date that is no date as none.
QString TextoFilho(TNoXML pai, QByteArrayView nome);
int InteiroFilho(TNoXML pai, QByteArrayView nome);
double DecimalFilho(TNoXML pai, QByteArrayView nome);
QDateTime DataFilho(TNoXML pai, QByteArrayView nome);
// The clock time as written (a zone offset after it is left out).
QDateTime DataHoraFilho(TNoXML pai, QByteArrayView nome);

// Converts the content of a field by kind, as TLeitor::LerCampo does (for readers that find the element
// themselves).
QVariant ConverterCampo(TdfeFormatoCampo tipo, const QString& tag, const QString& conteudo, bool floatIsIntString);

} // namespace tavoren::dfe
