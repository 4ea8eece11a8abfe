#pragma once
// The fiscal printer's own tables (tax rates, non-taxed totalizers, payment forms, management reports, non-fiscal
// receipt kinds, units), the consumer of the coupon, the data of a daily closing with its INI text, the footer data
// of a coupon, and the exceptions of the whole fiscal printer layer. Texts of this layer are byte strings of the
// printer's side held in QString one character per byte (0 to 255) where they travel to the printer; program texts
// elsewhere.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <algorithm>
#include <vector>

namespace tavoren {

// ---- exceptions ------------------------------------------------------------------------------------------------

class EVUVuECFErro : public std::runtime_error {
public:
    explicit EVUVuECFErro(const QString& Mensagem)
        : std::runtime_error(Mensagem.toStdString()), m_mensagem(Mensagem) {}
    QString Mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// An operation the printer (or its driver) does not do, a printer that cannot be used now, a tax rate not found.
class EVUVuECFCMDInvalido : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };
// A command that could not be sent, a printer off line, an error the printer answered.
class EVUVuECFSemResposta : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };
class EVUVuECFSemPapel : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };
class EVUVuECFTimeOut : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };
class EVUVuECFNaoInicializado : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };
class EVUVuECFOcupado : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };
// A command that changes the printer's memory lost, cut or garbled its answer, and the printer's state read back
// cannot tell whether it was done: it was not sent again; the message names what to check on the printer.
class EVUVuECFEstadoIncerto : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };
// A document given up after a step that failed: it was cancelled in the printer, so it was not made - nothing for the
// clerk to check.
class EVUVuECFDocumentoCancelado : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };

// ---- owning lists ----------------------------------------------------------------------------------------------

// A list of items; `Dona` lists free their items, the others are views on items another list owns.
template <typename T, bool Dona = true>
class TVUVuLista {
public:
    TVUVuLista() = default;
    TVUVuLista(const TVUVuLista&) = delete;
    TVUVuLista& operator=(const TVUVuLista&) = delete;
    virtual ~TVUVuLista() { Clear(); }

    int Count() const { return int(m_itens.size()); }
    T* operator[](int i) const { return m_itens.at(size_t(i)); }
    T* Objects(int i) const { return m_itens.at(size_t(i)); }
    // Appends and returns the item; the list takes it when it owns its items.
    virtual T* Add(T* Item)
    {
        m_itens.push_back(Item);
        return Item;
    }
    // Inserts `Item` at `i`, moving the later items up; the list takes it when it owns its items.
    T* Insert(int i, T* Item)
    {
        m_itens.insert(m_itens.begin() + std::clamp<std::ptrdiff_t>(i, 0, std::ptrdiff_t(m_itens.size())), Item);
        return Item;
    }
    // Puts `Item` at `i` (freeing the one there when the list owns it).
    void SetObject(int i, T* Item)
    {
        if constexpr (Dona)
            delete m_itens.at(size_t(i));
        m_itens.at(size_t(i)) = Item;
    }
    // Removes the item at `i` (freeing it when the list owns it).
    void Delete(int i)
    {
        if constexpr (Dona)
            delete m_itens.at(size_t(i));
        m_itens.erase(m_itens.begin() + i);
    }
    void Clear()
    {
        if constexpr (Dona)
            for (T* t : m_itens)
                delete t;
        m_itens.clear();
    }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    std::vector<T*> m_itens;
};

// The fields of a text form ("1|01|18|T|0|"): every bar ends a field; an empty trailing piece gives none.
QStringList CamposTextoECF(const QString& Texto);

// ---- tables ----------------------------------------------------------------------------------------------------

class TVUVuECFAliquota {
public:
    quint8 Sequencia = 0;
    QString Indice;
    double Aliquota = 0;
    double Total = 0;

    QChar Tipo() const { return m_tipo; }
    // Upper-cased; a blank becomes 'T'; anything but 'T' or 'S' raises EVUVuECFErro and changes nothing.
    void SetTipo(QChar Valor);

    void Assign(const TVUVuECFAliquota& Origem);
    // "1|01|18|T|0|": position, index, rate, kind, total (rounded to cents), ending with a bar.
    QString AsString() const;
    // Fewer than five fields change nothing; a field that does not convert raises ConversionError after the
    // fields before it were stored.
    void SetAsString(const QString& Texto);

private:
    QChar m_tipo = u'T';
};

// Appending gives each rate its 1-based position in this list.
template <bool Dona>
class TVUVuECFListaAliquotas : public TVUVuLista<TVUVuECFAliquota, Dona> {
public:
    TVUVuECFAliquota* Add(TVUVuECFAliquota* Item) override
    {
        TVUVuLista<TVUVuECFAliquota, Dona>::Add(Item);
        Item->Sequencia = quint8(this->Count());
        return Item;
    }
};
using TVUVuECFAliquotas = TVUVuECFListaAliquotas<true>;

class TVUVuECFTotalizadorNaoTributado {
public:
    QString Indice;
    double Total = 0;
    QChar Tipo() const { return m_tipo; }
    // Only 'T' or 'S' exactly; anything else raises EVUVuECFErro.
    void SetTipo(QChar Valor);

private:
    QChar m_tipo = u'T';
};

class TVUVuECFTotalizadoresNaoTributados : public TVUVuLista<TVUVuECFTotalizadorNaoTributado> {
public:
    // A new item with the defaults, appended.
    TVUVuECFTotalizadorNaoTributado* New();
};

class TVUVuECFFormaPagamento {
public:
    QString Indice;
    QString Descricao;
    bool PermiteVinculado = true;
    double Total = 0;
    QDateTime Data;
    QString Complemento;

    void Assign(const TVUVuECFFormaPagamento& Origem);
    QString AsString() const;
    void SetAsString(const QString& Texto);
};
using TVUVuECFFormasPagamento = TVUVuLista<TVUVuECFFormaPagamento>;

class TVUVuECFRelatorioGerencial {
public:
    QString Indice;
    QString Descricao;
    qint32 Contador = 0;

    void Assign(const TVUVuECFRelatorioGerencial& Origem);
    QString AsString() const;
    void SetAsString(const QString& Texto);
};
using TVUVuECFRelatoriosGerenciais = TVUVuLista<TVUVuECFRelatorioGerencial>;

class TVUVuECFComprovanteNaoFiscal {
public:
    QString Indice;
    QString Descricao;
    bool PermiteVinculado = true;
    QString FormaPagamento;
    double Total = 0;
    qint32 Contador = 0;

    void Assign(const TVUVuECFComprovanteNaoFiscal& Origem);
    QString AsString() const;
    void SetAsString(const QString& Texto);
};
using TVUVuECFComprovantesNaoFiscais = TVUVuLista<TVUVuECFComprovanteNaoFiscal>;

class TVUVuECFUnidadeMedida {
public:
    QString Indice;
    QString Descricao;
};
using TVUVuECFUnidadesMedida = TVUVuLista<TVUVuECFUnidadeMedida>;

// ---- consumer --------------------------------------------------------------------------------------------------

class TVUVuECFConsumidor {
public:
    QString Nome() const { return m_nome; }
    QString Endereco() const { return m_endereco; }
    QString Documento() const { return m_documento; }

    // Trims the three; an empty document raises "CPF/CNPJ Não informado", an address without a name "Para informar o
    // Endereço é necessário informar o Nome" (nothing stored); otherwise stores them as not yet sent.
    void AtribuiConsumidor(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco);
    void Zera();
    bool Atribuido() const;
    // Sent to the printer, or nothing to send.
    bool Enviado() const { return m_enviado || !Atribuido(); }
    void SetEnviado(bool Valor) { m_enviado = Valor; }

private:
    QString m_nome, m_endereco, m_documento;
    bool m_enviado = false;
};

// ---- daily closing ---------------------------------------------------------------------------------------------

class TVUVuECFDadosRZ {
public:
    TVUVuECFDadosRZ() { Clear(); }

    QDateTime DataDaImpressora, DataDoMovimento, DataHoraEmissao;
    QString NumSerie, NumSerieMFD, NumECF, NumLoja, NumCOOInicial;
    qint32 COO, CRZ, CRO, GNF, CCF, CFD, CDC, GRG, GNFC, CFC, NCN, CCDC;
    double VendaBruta, VendaLiquida, GrandeTotal;
    double TotalDescontos, TotalCancelamentos, TotalAcrescimos;
    double TotalDescontosISSQN, TotalCancelamentosISSQN, TotalAcrescimosISSQN;
    double TotalNaoFiscal, TotalDescontosOPNF, TotalCancelamentosOPNF, TotalAcrescimosOPNF, TotalTroco;
    double TotalICMS, TotalISSQN;
    double TotalSubstituicaoTributaria, TotalNaoTributado, TotalIsencao;
    double TotalSubstituicaoTributariaISSQN, TotalNaoTributadoISSQN, TotalIsencaoISSQN;

    TVUVuECFListaAliquotas<true> TodasAliquotas;
    TVUVuECFListaAliquotas<false> AliquotasICMS, AliquotasISSQN;
    TVUVuECFComprovantesNaoFiscais TotalizadoresNaoFiscais;
    TVUVuECFRelatoriosGerenciais RelatoriosGerenciais;
    TVUVuECFFormasPagamento MeiosDePagamento;

    void Clear();
    // Stores the date part when the value differs from the one kept.
    void SetDataDoMovimento(const QDateTime& Valor);
    // Takes `Aliquota` into TodasAliquotas and into the view of its kind.
    void AdicionaAliquota(TVUVuECFAliquota* Aliquota);
    // Completes what the printer did not give (a value below 0 is unknown).
    void CalculaValoresVirtuais();
    // The INI-style text of the closing.
    QString MontaDadosReducaoZ() const;
};

// ---- footer data -----------------------------------------------------------------------------------------------

class TVUVuECFRodapeRestaurante {
public:
    qint32 ECF = 0, CER = 0, COO = 0;
    QString Mesa;
    bool Imprimir = false, ContaCliente = false;
};

class TVUVuECFRodapeNotaLegalDF {
public:
    bool ProgramaDeCredito = false, Imprimir = false;
    double ValorICMS = 0, ValorISS = 0;
};

class TVUVuECFRodapeImposto {
public:
    double ValorAproximado = 0, ValorAproximadoFederal = 0, ValorAproximadoEstadual = 0, ValorAproximadoMunicipal = 0;
    QString Fonte, Texto, Chave;
    bool ModoCompacto = false;
};

struct TVUVURodapeAbastecimento {
    int Bico = 0;
    double EncerranteInicial = 0, EncerranteFinal = 0, Volume = 0;
    bool Automatico = false, Manual = false;
};

class TVUVURodapeAbastecimentos : public TVUVuLista<TVUVURodapeAbastecimento> {
public:
    bool Imprimir = false;
};

class TVUVuECFRodape {
public:
    TVUVuECFRodape() { Clear(); }

    QString MD5() const { return m_md5; }
    // Drops a leading "MD-5:", "MD5:" or "MD5" (any case); keeps the rest as it is.
    void SetMD5(const QString& Valor);
    QString PreVenda, DavOs, Dav, DavFarm, NF, Placa, QtdeKM;
    TVUVuECFRodapeRestaurante Restaurante;
    bool MinasLegal = false, CupomMania = false, ParaibaLegal = false;
    TVUVuECFRodapeNotaLegalDF NotaLegalDF;
    TVUVuECFRodapeImposto Imposto;
    TVUVURodapeAbastecimentos PostoCombustivel;

    // Resets the per-coupon data; the MD-5, plate, mileage, table, state programmes and the tax text stay.
    void Clear();

private:
    QString m_md5;
};

// ---- named values ----------------------------------------------------------------------------------------------

class TVUVuInformacao {
public:
    QString Nome;
    QString AsString;
    int Decimais = 2;
    // 0 when the text is not a whole number.
    int AsInteger() const;
    // The text read as a number of `Decimais` implied decimals ("1250" with 2: 12.5).
    double AsFloat() const;
    void SetAsInteger(int Valor) { AsString = QString::number(Valor); }
    void SetAsFloat(double Valor);
};

class TVUVuInformacoes : public TVUVuLista<TVUVuInformacao> {
public:
    // The value of that name (case ignored); "Campo \"<nome>\" não encontrado." when absent.
    TVUVuInformacao& Campo(const QString& Nome) const;
    // The value of that name, added when absent.
    TVUVuInformacao& Definir(const QString& Nome);
    int AchaIndice(const QString& Nome) const;
};

} // namespace tavoren
