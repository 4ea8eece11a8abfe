#pragma once
// Small readers of the authorities' answers shared by the NF-e and CT-e requests: a child's text, number and
// date-time, the environment code, and a text without its XML declaration.

#include "DFeConversao.h"
#include "DFeXml.h"
#include "Gerador.h"
#include "Leitor.h"

namespace tavoren::dfe::resposta {

inline QString Campo(dfe::TNoXML pai, const char* nome)
{
    return dfe::TDocumentoXML::Conteudo(dfe::TDocumentoXML::Filho(pai, nome));
}

inline int Inteiro(dfe::TNoXML pai, const char* nome)
{
    return Campo(pai, nome).toInt();
}

inline QDateTime DataHora(dfe::TNoXML pai, const char* nome)
{
    return dfe::ConverterCampo(dfe::fcDataHora, QLatin1String(nome), Campo(pai, nome), false).toDateTime();
}

inline dfe::TdfeTipoAmbiente Ambiente(const QString& codigo)
{
    bool ok = false;
    return dfe::StrToTpAmb(ok, codigo);
}

// An answer's text read safely: false for an empty text, one without elements or one that is not XML (a failure
// while `ler` reads included); otherwise what `ler(document, root)` gives.
template <typename F>
bool LerRaiz(const QString& xml, F&& ler)
{
    if (xml.trimmed().isEmpty())
        return false;
    try {
        const dfe::TDocumentoXML doc(xml);
        if (doc.Elementos().empty())
            return false;
        return ler(doc, doc.No(0));
    } catch (const std::exception&) {
        return false;
    }
}

// The header's children every answer carries, read into any reader holding tpAmb, verAplic, cStat, xMotivo and cUF
// (a missing one reads empty or 0).
template <typename R>
void LerCabecalho(R& r, dfe::TNoXML no)
{
    r.tpAmb = Ambiente(Campo(no, "tpAmb"));
    r.verAplic = Campo(no, "verAplic");
    r.cStat = Inteiro(no, "cStat");
    r.xMotivo = Campo(no, "xMotivo");
    r.cUF = Inteiro(no, "cUF");
}

// An answer's header on its own: the root's "versao" and its header children.
struct TCabecalho {
    QString versao;
    dfe::TdfeTipoAmbiente tpAmb = dfe::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
};

inline TCabecalho Cabecalho(dfe::TNoXML raiz)
{
    TCabecalho c;
    c.versao = dfe::TDocumentoXML::Atributo(raiz, "versao");
    LerCabecalho(c, raiz);
    return c;
}

inline QString SemDeclaracao(QString xml)
{
    if (xml.startsWith(QChar(0xFEFF)))
        xml.remove(0, 1);
    xml = xml.trimmed();
    if (xml.startsWith(QStringLiteral("<?xml"))) {
        const qsizetype fim = xml.indexOf(QStringLiteral("?>"));
        if (fim >= 0)
            xml.remove(0, fim + 2);
    }
    return xml.trimmed();
}

// Whether a text taken from an answer is exactly `tamanho` ASCII digits: only such a text names a file.
inline bool SoDigitos(const QString& texto, int tamanho)
{
    if (texto.size() != tamanho)
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The digits of an event Id ("ID" + type + key + sequence: 52 for the NF-e, 53 for the CT-e, whose sequence has
// three digits), '' for anything else.
inline QString DigitosDoIdEvento(const QString& id, int digitos = 52)
{
    return id.startsWith(QStringLiteral("ID")) && SoDigitos(id.mid(2), digitos) ? id.mid(2) : QString();
}

inline QString DataBR(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

} // namespace tavoren::dfe::resposta
