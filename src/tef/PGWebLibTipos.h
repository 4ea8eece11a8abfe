#pragma once
// What the PayGo Web library and its client share at the binary level: the data request record the library fills
// (natural alignment, 12500 bytes), the function types with their widths, and the codes both sides test. Plain C++
// with no Qt, so the project's stand-in library builds from it too.

#include <cstddef>
#include <cstdint>

namespace tavoren::pgweb {

struct PW_GetData {
    uint16_t wIdentificador;
    uint8_t bTipoDeDado;
    char szPrompt[84];
    uint8_t bNumOpcoesMenu;
    char vszTextoMenu[40][41];
    char vszValorMenu[40][256];
    char szMascaraDeCaptura[41];
    uint8_t bTiposEntradaPermitidos;
    uint8_t bTamanhoMinimo;
    uint8_t bTamanhoMaximo;
    uint32_t ulValorMinimo;
    uint32_t ulValorMaximo;
    uint8_t bOcultarDadosDigitados;
    uint8_t bValidacaoDado;
    uint8_t bAceitaNulo;
    char szValorInicial[41];
    uint8_t bTeclasDeAtalho;
    char szMsgValidacao[84];
    char szMsgConfirmacao[84];
    char szMsgDadoMaior[84];
    char szMsgDadoMenor[84];
    uint8_t bCapturarDataVencCartao;
    uint32_t ulTipoEntradaCartao;
    uint8_t bItemInicial;
    uint8_t bNumeroCapturas;
    char szMsgPrevia[84];
    uint8_t bTipoEntradaCodigoBarras;
    uint8_t bOmiteMsgAlerta;
    uint8_t bIniciaPelaEsquerda;
    uint8_t bNotificarCancelamento;
    uint8_t bAlinhaPelaDireita;
};
static_assert(sizeof(PW_GetData) == 12500, "the library's record");
static_assert(offsetof(PW_GetData, ulValorMinimo) == 12012 && offsetof(PW_GetData, ulTipoEntradaCartao) == 12404,
              "natural alignment");

// The client's array has room for 11 requests and offers the library 10.
inline constexpr int kPGWebVagas = 11;
inline constexpr int16_t kPGWebOferecidas = 10;
inline constexpr uint32_t kPGWebTamanhoResultado = 10240;
inline constexpr uint32_t kPGWebTamanhoDisplay = 512;

using PW_iInit_t = int16_t (*)(const char* pszWorkingDir);
using PW_iGetResult_t = int16_t (*)(int16_t iInfo, char* pszData, uint32_t ulDataSize);
using PW_iNewTransac_t = int16_t (*)(uint8_t bOper);
using PW_iAddParam_t = int16_t (*)(uint16_t wParam, const char* pszValue);
using PW_iExecTransac_t = int16_t (*)(PW_GetData vstParam[], int16_t* piNumParam);
using PW_iConfirmation_t = int16_t (*)(uint32_t ulResult, const char* pszReqNum, const char* pszLocRef,
                                       const char* pszExtRef, const char* pszVirtMerch, const char* pszAuthSyst);
using PW_iSemArgumentos_t = int16_t (*)();
using PW_iPPEventLoop_t = int16_t (*)(char* pszDisplay, uint32_t ulDisplaySize);
using PW_iPPIndice_t = int16_t (*)(uint16_t uiIndex);
using PW_iPPDisplay_t = int16_t (*)(const char* pszMsg);
using PW_iPPGetUserData_t = int16_t (*)(uint16_t uiMessageId, uint8_t bMinLen, uint8_t bMaxLen, int16_t iToutSec,
                                        char* pszData);

// Return codes (signed 16-bit).
enum : int16_t {
    PWRET_OK = 0,
    PWRET_PPS_TIMEOUT2 = -400,
    PWRET_PPS_CANCEL2 = -402,
    PWRET_PPS_TIMEOUT = -2112,
    PWRET_PPS_CANCEL = -2113,
    PWOFF_OFFMAXTABERR = -2448,
    PWRET_INVALIDTRN = -2482,
    PWRET_NOMANDATORY = -2483,
    PWRET_PPCOMERR = -2484,
    PWRET_WRITERR = -2485,
    PWRET_FALLBACK = -2486,
    PWRET_DLLNOTINIT = -2487,
    PWRET_TRNNOTINIT = -2488,
    PWRET_PPNOTFOUND = -2489,
    PWRET_TIMEOUT = -2490,
    PWRET_CANCEL = -2491,
    PWRET_BUFOVFLW = -2492,
    PWRET_NOTHING = -2493,
    PWRET_INVCALL = -2494,
    PWRET_DISPLAY = -2495,
    PWRET_NODATA = -2496,
    PWRET_MOREDATA = -2497,
    PWRET_NOTINST = -2498,
    PWRET_INVPARAM = -2499,
    PWRET_FROMHOSTPENDTRN = -2599,
};

// Operations (8-bit).
enum : uint8_t {
    PWOPER_NULL = 0,
    PWOPER_ADMIN = 32,
    PWOPER_SALE = 33,
    PWOPER_SALEVOID = 34,
    PWOPER_PREPAID = 35,
    PWOPER_CHECKINQ = 36,
    PWOPER_VERSION = 252,
};

// Confirmation statuses (unsigned 32-bit).
enum : uint32_t {
    PWCNF_CNF_AUTO = 289,
    PWCNF_CNF_MANU_AUT = 12833,
    PWCNF_REV_MANU_AUT = 12849,
    PWCNF_REV_PRN_AUT = 78129,
    PWCNF_REV_DISP_AUT = 143665,
    PWCNF_REV_COMM_AUT = 209201,
    PWCNF_REV_ABORT = 274737,
    PWCNF_REV_OTHER_AUT = 471345,
    PWCNF_REV_PWR_AUT = 536881,
    PWCNF_REV_FISC_AUT = 602417,
};

// Kinds of data to capture (8-bit).
enum : uint8_t {
    PWDAT_MENU = 1, PWDAT_TYPED = 2, PWDAT_CARDINF = 3, PWDAT_PPENTRY = 5, PWDAT_PPENCPIN = 6, PWDAT_CARDOFF = 9,
    PWDAT_CARDONL = 10, PWDAT_PPCONF = 11, PWDAT_BARCODE = 12, PWDAT_PPREMCRD = 13, PWDAT_PPGENCMD = 14,
    PWDAT_PPDATAPOSCNF = 16, PWDAT_USERAUTH = 17, PWDAT_DSPCHECKOUT = 18, PWDAT_TSTKEY = 19, PWDAT_DSPQRCODE = 20,
};

// Validations (8-bit).
enum : uint8_t {
    PWVAL_Nenhuma = 0, PWVAL_NaoVazio = 1, PWVAL_Modulo10 = 2, PWVAL_CPF_CNPJ = 3, PWVAL_MMAA = 4, PWVAL_DDMMAA = 5,
    PWVAL_DuplaDigitacao = 6,
};

// Information codes (unsigned 16-bit).
enum : uint16_t {
    PWINFO_RET = 0, PWINFO_POSID = 17, PWINFO_AUTNAME = 21, PWINFO_AUTVER = 22, PWINFO_AUTDEV = 23,
    PWINFO_DESTTCPIP = 27, PWINFO_MERCHCNPJCPF = 28, PWINFO_AUTCAP = 36, PWINFO_TOTAMNT = 37, PWINFO_CURRENCY = 38,
    PWINFO_CURREXP = 39, PWINFO_FISCALREF = 40, PWINFO_CARDTYPE = 41, PWINFO_PRODUCTNAME = 42, PWINFO_DATETIME = 49,
    PWINFO_REQNUM = 50, PWINFO_AUTHSYST = 53, PWINFO_VIRTMERCH = 54, PWINFO_AUTMERCHID = 56, PWINFO_FINTYPE = 59,
    PWINFO_INSTALLMENTS = 60, PWINFO_INSTALLMDATE = 61, PWINFO_RESULTMSG = 66, PWINFO_CNFREQ = 67,
    PWINFO_AUTLOCREF = 68, PWINFO_AUTEXTREF = 69, PWINFO_AUTHCODE = 70, PWINFO_AUTDATETIME = 72,
    PWINFO_DISCOUNTAMT = 73, PWINFO_CASHBACKAMT = 74, PWINFO_CARDNAME = 75, PWINFO_BOARDINGTAX = 77,
    PWINFO_TIPAMOUNT = 78, PWINFO_INSTALLM1AMT = 79, PWINFO_INSTALLMAMNT = 80, PWINFO_RCPTFULL = 82,
    PWINFO_RCPTMERCH = 83, PWINFO_RCPTCHOLDER = 84, PWINFO_RCPTCHSHORT = 85, PWINFO_TRNORIGDATE = 87,
    PWINFO_TRNORIGNSU = 88, PWINFO_TRNORIGAMNT = 96, PWINFO_TRNORIGAUTH = 98, PWINFO_PROCESSMSG = 111,
    PWINFO_TRNORIGREQNUM = 114, PWINFO_TRNORIGTIME = 115, PWINFO_CNCDSPMSG = 116, PWINFO_CNCPPMSG = 117,
    PWINFO_TRNORIGLOCREF = 120, PWINFO_CARDENTMODE = 192, PWINFO_CARDFULLPAN = 193, PWINFO_CARDEXPDATE = 194,
    PWINFO_CARDNAMESTD = 196, PWINFO_CARDPARCPAN = 200, PWINFO_BARCODENTMODE = 233, PWINFO_BARCODE = 234,
    PWINFO_MERCHADDDATA4 = 243, PWINFO_RCPTPRN = 244, PWINFO_AUTHMNGTUSER = 245, PWINFO_AUTHTECHUSER = 246,
    PWINFO_TRNORIGAUTHCODE = 254, PWINFO_CHOLDERNAME = 7992, PWINFO_MERCHNAMEPDC = 7993,
    PWINFO_DEFAULTCARDPARCPAN = 8002, PWINFO_AUTHPOSQRCODE = 8055, PWINFO_USINGPINPAD = 32513,
    PWINFO_PPCOMMPORT = 32514, PWINFO_IDLEPROCTIME = 32516, PWINFO_PNDAUTHSYST = 32517, PWINFO_PNDVIRTMERCH = 32518,
    PWINFO_PNDREQNUM = 32519, PWINFO_PNDAUTLOCREF = 32520, PWINFO_PNDAUTEXTREF = 32521, PWINFO_PPINFO = 32533,
    PWINFO_DSPQRPREF = 32592, PWINFO_DATETIMERCPT = 48910, PWINFO_UNIQUEID = 49040, PWINFO_CONFTRANSIDENT = 65500,
};

} // namespace tavoren::pgweb
