#pragma once
// TNFeR reads the XML of one NF-e or NFC-e (a bare NFe or a processed nfeProc, layouts 2.00 to 4.00) into a TNFe
// through the tag reader: the text is parsed once (entities not expanded, nothing outside loaded: TDocumentoXML) and
// every group is cut out of it as the element it is, so each item is read from its own det.
//
// Reading never resets the model: an absent group leaves its fields as they were, repeated groups are cleared and
// refilled. Codes outside their table take the conversion's default. Date-times keep the clock time as written and
// the offset written with it.
//
// A document received from outside is loaded with CarregarXml or CarregarArquivo: its bytes stay in XMLOriginal as
// they came (the signature is over them), the model is read from their text, and the signature is checked. A
// signature that does not verify does not stop the loading; Assinatura says what was found.
//
//   TNFe nfe;
//   TNFeR r(nfe);
//   r.CarregarArquivo(arquivo);          // raises for a text that is not an NF-e
//   if (r.Assinatura != saValida) ...    // r.MotivoAssinatura tells why

#include "NFe.h"
#include "dfe/Leitor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

namespace tavoren::nfe {

enum TSituacaoAssinatura : std::uint8_t {
    saNaoVerificada, // nothing loaded through CarregarXml yet
    saAusente,       // the document carries no signature
    saValida,        // the signature verifies on the text as loaded
    saInvalida       // it does not: the document was changed or the signature is broken
};

class TNFeR {
public:
    // The reader refers to the document; it never owns nor frees it.
    explicit TNFeR(TNFe& nfe);
    TNFeR(const TNFeR&) = delete;
    TNFeR& operator=(const TNFeR&) = delete;

    dfe::TLeitor Leitor;
    TNFe& NFe;

    // Reads Leitor.Arquivo into NFe; true when the whole document was read. Raises EVUVuDFeException for a text
    // that is not XML, EVUVuDFeExceptionSemId "Não encontrei o atributo: Id" when infNFe has no Id with digits (no
    // NF-e at all) and "Não encontrei o atributo: versao" when its version is not a number; a malformed item number
    // or date stops the reading there (the model keeps what was read). Leitor.Arquivo is left as it was.
    bool LerXml();

    // Loads a document as it came: the bytes are kept in XMLOriginal, decoded (a byte-order mark, the encoding the
    // XML declaration names, UTF-8 otherwise) into Leitor.Arquivo, read with LerXml and their signature checked.
    bool CarregarXml(const QByteArray& bytes);
    // The same from a file; raises EVUVuDFeException when it cannot be read.
    bool CarregarArquivo(const QString& nomeArquivo);

    QByteArray XMLOriginal;                     // the bytes of the last document loaded, untouched
    TSituacaoAssinatura Assinatura = saNaoVerificada;
    QString MotivoAssinatura;                   // why the signature did not verify

private:
    friend struct dfe::TGruposLeitor<TNFeR>; // the groups both families read alike
    // The elements of a group: the element and its descendants, in document order.
    struct TFaixa {
        int primeiro = 0;
        int ultimo = -1;
        // One bit per name of its elements (of 256, by the names' first letters): most names it does not hold are
        // known absent without looking through it.
        std::bitset<256> nomes;
    };
    // Works out, once per document, the names under each element (NomesAbaixo).
    void MarcarNomes();
    // A name looked for, with its key (TDocumentoXML::ChaveDoNome): a name written in the code has it worked out
    // when compiling. Most fields asked for are absent, known so from the key alone.
    struct TNome {
        constexpr TNome()
            : chave(0)
        {
        }
        template <std::size_t N>
        consteval TNome(const char (&s)[N])
            : texto(s, qsizetype(N - 1))
            , chave(dfe::TDocumentoXML::ChaveDoNome(QByteArrayView(s, qsizetype(N - 1))))
        {
        }
        explicit TNome(QByteArrayView s)
            : texto(s)
            , chave(dfe::TDocumentoXML::ChaveDoNome(s))
        {
        }
        QByteArrayView texto;
        quint64 chave;
    };
    // The `ocorrencia`-th element named `nome` (local name; `ignorarCaixa`: ASCII letters in any case) in `faixa`,
    // -1 when there is none.
    // Most names asked for are not in the group: known from one bit where the reader asks, without a call.
    int Procurar(TNome nome, const TFaixa& faixa, bool ignorarCaixa, int ocorrencia = 1) const
    {
        return faixa.nomes[Bit(nome.chave)] ? ProcurarNaFaixa(nome, faixa, ignorarCaixa, ocorrencia) : -1;
    }
    int ProcurarNaFaixa(TNome nome, const TFaixa& faixa, bool ignorarCaixa, int ocorrencia) const;
    // The bit of a name's key among 256.
    static size_t Bit(quint64 chave) { return size_t((chave * 0x9E3779B97F4A7C15ull) >> 56); }
    // Cuts the `ocorrencia`-th element named `nome` out of the group at level `nivel` - 1 (0: the whole text) and
    // reads the fields in it from then on; false when there is none (the fields then read as absent).
    bool Grupo(int nivel, TNome nome, int ocorrencia = 1);
    // Makes element `indice` (none when negative) the group at level `nivel`, as Grupo does.
    bool Cortar(int nivel, int indice);
    // The first element named `tag` (any letter case) in the group, -1 when absent.
    int Campo(TNome tag) const
    {
        const size_t bit = Bit(tag.chave);
        return m_grupo.nomes[bit] ? CampoNoGrupo(tag, bit) : -1;
    }
    int CampoNoGrupo(TNome tag, size_t bit) const;
    // Element i bears the name (`ignorarCaixa`: ASCII letters in any case), its key being the name's.
    bool MesmoNome(int i, TNome nome, bool ignorarCaixa) const;
    QVariant Converter(dfe::TdfeFormatoCampo tipo, TNome tag) const;
    // Field readers over the group (decimals rounded into Currency by the model).
    QString Texto(TNome tag) const
    {
        const int i = Campo(tag);
        return i < 0 ? QString() : TextoElemento(i);
    }
    QString TextoElemento(int elemento) const;
    int Inteiro(TNome tag) const;
    double Real(TNome tag) const
    {
        const int i = Campo(tag);
        return i < 0 ? 0.0 : RealElemento(i, tag);
    }
    double RealElemento(int elemento, TNome tag) const;
    QDateTime Data(TNome tag) const;
    QDateTime Hora(TNome tag) const;
    // The date-time with its offset kept when one was written ("2024-03-05T10:20:30-03:00").
    QDateTime DataHora(TNome tag) const;
    // CNPJ, or CPF when there is no CNPJ.
    QString CNPJCPF() const;
    // An attribute of the first element from the one named `tag` on (the group itself when empty) that carries
    // it; '' when absent.
    QString Atributo(QByteArrayView atributo, TNome tag = {}) const;
    // A number the layout requires: raises EVUVuDFeException naming `campo` when the text is no integer.
    static int InteiroExigido(const QString& texto, const QString& campo);
    // Codes repeat from item to item ("00", "10", "50"): a conversion meets each text once per document, not
    // once per field.
    template <typename E>
    E Codigo(E (*conversao)(bool&, const QString&), TNome tag)
    {
        bool ok = false;
        const int i = Campo(tag);
        const quint64 texto = i < 0 ? kCodigoAusente : TextoDoCodigo(i);
        if (texto == 0)
            return conversao(ok, TextoElemento(i));
        const auto funcao = reinterpret_cast<void (*)()>(conversao);
        for (const TCodigoLido& c : m_codigos) {
            if (c.texto == texto && c.conversao == funcao)
                return static_cast<E>(c.valor);
        }
        const E valor = conversao(ok, i < 0 ? QString() : TextoElemento(i));
        if (m_codigos.size() < 64)
            m_codigos.push_back({funcao, texto, static_cast<int>(valor)});
        return valor;
    }
    struct TCodigoLido {
        void (*conversao)();
        quint64 texto;
        int valor;
    };
    static constexpr quint64 kCodigoAusente = 1;
    // The text of element i as one number (its bytes and their count), when it is a few bytes with no element
    // inside; 0 otherwise.
    quint64 TextoDoCodigo(int i) const;

    void LerIde();
    void LerEmit();
    void LerAvulsa();
    void LerDest();
    void LerLocal(TNome grupo, TLocal& local);
    void LerEndereco(TEndereco& endereco);
    void LerAutXML();

    // Items (NFeRItens.cpp).
    void LerDet();
    void LerProd(TProd& prod);
    void LerComb(TComb& comb);
    void LerImposto(TImposto& imposto);
    void LerICMS(TICMS& icms);

    void LerTotal();
    void LerTransp();
    void LerCobr();
    void LerPag();
    void LerInfAdic();
    void LerCana();
    void LerAssinatura();
    void LerAgropecuario();
    void LerProtNFe();

    // The document's layout version is at least `versao` (versions read from text compared with a hair of room).
    bool Desde(double versao) const { return m_versao >= versao - 1e-6; }

    double m_versao = 0;
    // The document being read and the groups cut at each level (0: the whole text).
    std::shared_ptr<const dfe::TDocumentoXML> m_doc;
    std::array<TFaixa, 5> m_niveis;
    // Per element, the bits of its own name and of its descendants' names, as TFaixa::nomes holds them, and the
    // bit of its own name.
    std::vector<std::bitset<256>> m_nomesAbaixo;
    std::vector<std::uint8_t> m_bits;
    TFaixa m_grupo;
    // Of the group being read, once a second field is sought in it: per bit, its first element bearing it (valid
    // where m_marcas holds m_geracao). A field is then found where it stands, not over the elements before it.
    mutable std::array<int, 256> m_primeiros{};
    mutable std::array<quint32, 256> m_marcas{};
    mutable quint32 m_geracao = 0;
    mutable int m_camposBuscados = 0; // in the group, before the table is made
    std::vector<TCodigoLido> m_codigos; // the codes converted in this document
};

} // namespace tavoren::nfe
