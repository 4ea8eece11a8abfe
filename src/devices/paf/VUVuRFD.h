#pragma once
// The RFD writer: linked to a fiscal printer component, it journals every document of the fiscal day in small
// files of the printer's folder (one line per coupon, item, other document and payment, each sealed by a hash)
// and, when the day ends, turns the journal into the day's RFD file signed with an EAD line. Folder layout:
//   DirRFD/rfdid.ini                       brands and models by code
//   DirRFD/<8.3 serial>/VUVuRFD.ini        the writer's settings (taxpayer, CRO, code, day)
//   DirRFD/<8.3 serial>/log/               cupom.ini (the coupon open or last closed), e14/e15/e16/e21.txt
//   DirRFD/<8.3 serial>/yyyymm/            the day files and the days' rzyymmdd.ini
// DirRFD is "RFD" in the user's data folder unless set.

#include "VUVuEAD.h"
#include "devices/VUVuECF.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>

#include <functional>
#include <vector>

namespace tavoren {

class EVUVuRFD : public EVUVuException {
    using EVUVuException::EVUVuException;
};
class EVUVuRFDDirInvalido : public EVUVuRFD {
    using EVUVuRFD::EVUVuRFD;
};
class EVUVuRFDSH_Invalido : public EVUVuRFD {
    using EVUVuRFD::EVUVuRFD;
};
class EVUVuRFDINIIncompleto : public EVUVuRFD {
    using EVUVuRFD::EVUVuRFD;
};

class TVUVuRFDItemCupom {
public:
    QString Codigo, Descricao, Aliquota, Unidade;
    double Qtd = 0, ValorUnitario = 0, Desconto = 0, Acrescimo = 0;
    QChar Cancelado() const { return m_cancelado; }
    // 'S' or 'N' in either case, else "Valores válidos para TVUVuRFDItemCupom.Cancelado, \"S\" ou \"N\"".
    void SetCancelado(QChar Valor);

private:
    QChar m_cancelado = u'N';
};

struct TVUVuRFDPagamentoCupom {
    QString Descricao;  // first 15 characters
    double ValorPago = 0;
};

// The coupon open or last closed, mirrored in cupom.ini.
class TVUVuRFDCupom {
public:
    int CCF = 0, COO = 0;
    double SubTotal = 0, Desconto = 0, Acrescimo = 0, TotalLiquido = 0;
    QDate DataEmissao;
    QChar TipoDesconto = u'V', TipoAcrescimo = u'V', OrdemDA = u'D';
    QString NomeConsumidor, DoctoConsumidor;
    std::vector<TVUVuRFDItemCupom> Itens;
    std::vector<TVUVuRFDPagamentoCupom> Pagamentos;
    QString Arquivo;  // cupom.ini

    QChar Cancelado() const { return m_cancelado; }
    void SetCancelado(QChar Valor);
    void Limpar();
    void Gravar() const;
    void Carregar();

private:
    QChar m_cancelado = u'N';
};

class TVUVuRFD : public IVUVuRFD {
public:
    TVUVuRFD();
    ~TVUVuRFD() override;

    // ---- link and settings ----
    TVUVuECF* ECF() const { return m_ecf; }
    // A two-way link: the component's RFD points back; dropped when the component goes.
    void SetECF(TVUVuECF* Valor);
    QString DirRFD() const;
    void SetDirRFD(const QString& Valor);
    bool IgnoraEcfMfd() const override { return m_ignoraEcfMfd; }
    void SetIgnoraEcfMfd(bool v) { m_ignoraEcfMfd = v; }
    // The software house; the records keep of them their digits (CNPJ, IE, IM, COO) and their widths.
    QString SH_RazaoSocial, SH_CNPJ, SH_IE, SH_IM, SH_COO, SH_NomeAplicativo, SH_NumeroAplicativo,
        SH_VersaoAplicativo, SH_Linha1, SH_Linha2;

    std::function<void(QString& Chave)> OnGetKeyHashLog;
    std::function<void(const QString& Linha, QString& Hash)> OnCalcHashLog;
    std::function<void(const QString& Arquivo)> OnCalcEAD;
    std::function<void(QString& Chave)> OnGetKeyRSA;
    TVUVuEAD& EAD() { return m_ead; }

    // ---- run-time fields ----
    bool Ativo() const override { return m_ativo; }
    QString NumSerieECF, DirECF, DirECFLog, DirECFMes, ArqRFD, ArqReducaoZ;
    QDate DiaMov() const { return m_diaMov; }
    void SetDiaMov(const QDate& Dia);
    int ECF_CROAtual = 0;
    QString ECF_RFDID;
    QDateTime ECF_DataHoraSwBasico;
    QString VersaoAtoCotepe = QStringLiteral("PC5207 01.00.00");
    QString CONT_RazaoSocial, CONT_CNPJ, CONT_IE, CONT_Endereco;
    int CONT_NumUsuario = -1;
    QDateTime CONT_DataHoraCadastro;
    int CONT_CROCadastro = -1;
    double CONT_GTCadastro = -1.0;
    TVUVuRFDCupom& Cupom() { return m_cupom; }

    // ---- what the component calls ----
    void Ativar() override;
    void Desativar() override;
    void VerificaParametros() override;
    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, double Qtd, double ValorUnitario,
                   const QString& Unidade, double ValorDescAcres, const QString& Aliquota) override;
    void CancelaItemVendido(int NumItem);
    void SubTotalizaCupom(double DescontoAcrescimo) override;
    void EfetuaPagamento(const QString& Descricao, double Valor) override;
    void FechaCupom() override;
    void CancelaCupom(const QString& COO) override;
    void Documento(const QString& Denominacao) override;
    void ReducaoZ(const QString& DadosReducaoZ) override;

    // ---- settings file, day change and the day file ----
    QString ArqINI() const;
    void LerINI();
    void GravarINI();
    void VerificaNovoDia();
    void RecuperarDadosReducaoZ();
    void GerarArquivoRFD();
    QString CalcularHashLinha(const QString& Linha) const;
    // Cuts "|$|" and the hash off the line; true when the hash matches (a line without one counts as matching).
    bool VerificarHashLinha(QString& Linha) const;
    void GravarLinhaLog(const QString& Arquivo, const QString& Linha) const;
    // The default rfdid.ini, written when the file does not exist.
    static void CriarArqRFDID(const QString& Arquivo);
    // "BEMATECH | MP-20 FI II ECF-IF" for "BE6"; '' for no code or one unknown.
    QString BuscarMarcaModelo(const QString& Codigo) const;
    // The printer's folder name: the serial's last 11 characters, as an 8.3 name when longer than 8.
    static QString NomePastaECF(const QString& NumSerie);

private:
    void CriarDir(const QString& Pasta) const;
    void FecharCupom();  // the coupon of cupom.ini into the journal
    void VerificaNovoDiaPeloRelogio();
    int numero(const QString& Texto) const;

    QPointer<TVUVuECF> m_ecf;
    QMetaObject::Connection m_destruido;
    QString m_dirRFD;
    bool m_ignoraEcfMfd = true;
    bool m_ativo = false;
    QDate m_diaMov;
    TVUVuRFDCupom m_cupom;
    TVUVuEAD m_ead;
};

} // namespace tavoren
