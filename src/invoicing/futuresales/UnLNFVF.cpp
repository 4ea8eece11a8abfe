#include "UnLNFVF.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>

namespace tavoren {

namespace {

// The items of invoice :0, with what returns not cancelled took back of each product and packaging.
const char* const kItens =
    "select nfinfnum, nfinfserie, nfinfempparcod, nfinfparcod, nfiprocod, proref, prodes, nfiuvedes, nficstcod, "
    "nficfopcod, nfiqtde as qtde, nfiqtde - coalesce((select sum(d.nfiqtde) from nf n join nfi d on d.nfinfcod = "
    "n.nfcod where n.nfdevolnfcod = nfi.nfinfcod and n.nfsta <> 'EX' and d.nfiprocod = nfi.nfiprocod and "
    "d.nfiuvecod = nfi.nfiuvecod), 0) as qtde_disp_devol, nfivl as valor "
    "from pro join nfi on nfinfcod = :0 and nfiprocod = procod "
    "join marcas on marcascod = promarcascod "
    "join uve on uvecod = nfiuvecod and uveprocod = procod "
    "order by proref, nfiprocod";

} // namespace

TFormLNFVF::TFormLNFVF(QWidget* parent)
    : TFormBase(parent),
      QueryNF(QString(), {TFieldDef("ParDes").Calculated(TFieldType::ftString, 40).DisplayLabel("Descrição")}),
      QueryNFItens(QString::fromLatin1(kItens)), DsNF(&QueryNF, false), DsNFItens(&QueryNFItens, false)
{
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFItens.Name = QStringLiteral("QueryNFItens");
    QueryNF.OnCalcFields = [](TDataSet& d) {
        d[u"ParDes"].SetAsString(
            AbrirConsultaValor(QStringLiteral("select cast(pardes as varchar(254)) from par where parcod=:0"),
                               d[u"nfparcod"].AsInteger())
                .toString()
                .left(40));
    };
    QueryNF.AfterOpen = [](TDataSet& d) { d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00")); };
    QueryNFItens.AfterOpen = [](TDataSet& d) {
        for (const char* f : {"qtde", "qtde_disp_devol", "valor"})
            d[f].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormLNFVF(), {{"nf", &DsNF}, {"itens", &DsNFItens}});
    DBGridNF = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridNF"));
    DBGridItens = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridItens"));
    RGDev = Componentes.Controle<QGroupBox>(QStringLiteral("RGDev"));
    EditCarData = Componentes.Controle<QLineEdit>(QStringLiteral("EditCarData"));
    EditMotorista = Componentes.Controle<QLineEdit>(QStringLiteral("EditMotorista"));
    bbCar = Componentes.Controle<QToolButton>(QStringLiteral("bbCar"));
    DBGridNF->SetReadOnly(true);
    DBGridItens->SetReadOnly(true);

    // The loads of the company in the status its gatehouse allows: "AE" when it works with one, else "FT".
    if (auto* lookup = EditCarCod->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [] {
            const bool portaria = AbrirConsultaValor(QStringLiteral("select confportaria from conf where "
                                                                   "confempparcod=:0"),
                                                     Sessao().Empresa)
                                      .toString()
                                      .trimmed()
                                  == QLatin1String("S");
            return QVariantList{Sessao().Empresa, portaria ? QStringLiteral("AE") : QStringLiteral("FT")};
        };
    // A load taken (typed and accepted, or from the list) lists its invoices; a code changed empties both lists.
    connect(EditCarData, &QLineEdit::textChanged, this, [this] {
        if (!EditCarCod->text().trimmed().isEmpty() && !EditCarData->text().isEmpty())
            ListarNotas();
    });
    connect(EditCarCod, &QLineEdit::textEdited, this, [this] {
        QueryNFItens.Close();
        QueryNF.Close();
    });
    auto* eventos = TEventosControle::De(EditCarCod);
    auto teclaLookup = eventos->OnKeyPress;
    eventos->OnKeyPress = [this, teclaLookup](QWidget* w, QChar& Key) {
        if (Key == QChar(13)) {
            Key = QChar();
            ListarNotas();
            return;
        }
        if (teclaLookup)
            teclaLookup(w, Key);
    };

    DBGridNF->OnDblClick = [this](TDBGrid&) {
        if (focusWidget() != EditCarCod)
            TomarNota();
    };
    DBGridItens->OnDblClick = DBGridNF->OnDblClick;
    DBGridNF->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridNFTitleClick(c.Index()); };
}

TFormLNFVF::~TFormLNFVF() = default;

int TFormLNFVF::TipoEntrega() const
{
    return RGDev->isVisible() || Modo == u'N' ? RGDev->property("ItemIndex").toInt() : -1;
}

void TFormLNFVF::FormShow()
{
    TFormBase::FormShow();
    const auto limparEscolha = [this] {
        for (auto* b : RGDev->findChildren<QRadioButton*>()) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    };
    if (Modo == u'L') {
        setWindowTitle(QStringLiteral("Listando Notas de Venda Futura"));
        GroupBoxCar->setVisible(true);
        RGDev->setVisible(false);
        limparEscolha();
        EditCarCod->setFocus();
    } else if (Modo == u'N') {
        setWindowTitle(QStringLiteral("Lançamento de Venda Futura"));
        GroupBoxCar->setVisible(true);
        RGDev->setVisible(true);
        RGDev->findChild<QRadioButton*>(QStringLiteral("RGDev_1"))->setChecked(true);
        EditCarCod->setFocus();
    } else {
        setWindowTitle(QStringLiteral("Lançamento de Venda Futura [v20.07.20.01]"));
        GroupBoxCar->setVisible(false);
        RGDev->setVisible(false);
    }
    ListarNotas();
}

void TFormLNFVF::ListarNotas()
{
    QueryNFItens.Close();
    QueryNF.Close();
    QStringList sql{QStringLiteral("select distinct nfcod,nfnum,nfserie,nfempparcod,nfparcod,nfdtemi,nfvl,"),
                    QStringLiteral("nfcadhorario,nfdevolnum,nfdevolserie,nftipoemissao,nfdevolnfcod"),
                    QStringLiteral(",nfvendfutnum,nfvendfutserie,nfvendfutnfcod"),
                    QStringLiteral("from nf"),
                    QStringLiteral("join opnf on opnfcod = nfopnfcod and"),
                    QStringLiteral("(nfsta<>'EX')     and"),
                    QStringLiteral("opnfusaentregafutura = 'S' and"),
                    QStringLiteral("nfempparcod = :0"),
                    SomenteEmissaoPropria ? QStringLiteral(" and nftipoemissao = 'P' ") : QString(),
                    FiltroExtra};
    QVariantList valores{Sessao().Empresa};
    const QString carga = EditCarCod->text().trimmed();
    bool ok = false;
    const int codigoCarga = carga.toInt(&ok);
    if (!carga.isEmpty()) {
        // A load code that is no number names no load.
        sql << QStringLiteral(" and nfcarcod=:1");
        valores << (ok ? codigoCarga : -1);
    } else {
        sql << QString();
    }
    if (Modo == u'N')
        sql << QStringLiteral("and opnftopnfcod in ('VE','VV','VI')") << QStringLiteral("and opnfnat = 'S' ")
            << FiltroNFe;
    else
        sql << QStringLiteral("and opnftopnfcod in ('SR')") << QStringLiteral("and opnfnat = 'S' ");
    sql << QStringLiteral("order by nfcadhorario desc, nfnum desc");
    QueryNF.SetSQL(sql.join(u'\n'));
    QueryNF.SetParams(valores);
    AbrirDataSet(QueryNF);
    QueryNFAfterScroll();
}

void TFormLNFVF::QueryNFAfterScroll()
{
    QueryNFItens.Close();
    if (QueryNF.Active() && !QueryNF.IsEmpty())
        QueryNFItens.Open(QueryNF[u"nfcod"].AsInteger());
}

void TFormLNFVF::TomarNota()
{
    if (Modo == u'N' && TipoEntrega() < 0) {
        MostrarMensagem(QStringLiteral("Selecione Devolução Total/Parcial"), tmAdvertencia);
        return;
    }
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return;
    SetModalResult(mrOk);
}

void TFormLNFVF::FormKeyPress(QChar& Key)
{
    if (Key == QChar(27)) {
        Key = QChar();
        SetModalResult(mrCancel);
        return;
    }
    if (Key == QChar(13)) {
        QWidget* foco = focusWidget();
        if (foco && (foco == DBGridNF || foco == DBGridItens || DBGridNF->isAncestorOf(foco)
                     || DBGridItens->isAncestorOf(foco))) {
            Key = QChar();
            TomarNota();
            return;
        }
    }
    TFormBase::FormKeyPress(Key);
}

void TFormLNFVF::DBGridNFTitleClick(int Coluna)
{
    if (Coluna < 0 || Coluna >= DBGridNF->ColumnCount())
        return;
    TColumn* c = DBGridNF->Columns(Coluna);
    TField* f = c->Field();
    if (!f || f->FieldKind() != TFieldKind::fkData)
        return;
    TGridCustomizado grade(DBGridNF);
    grade.TituloBusca = QStringLiteral("Busca de Notas");
    grade.MensagemNaoEncontrado = QStringLiteral("Nota não encontrada.");
    grade.BuscarRegistroColuna(f, c->TitleCaption());
}

} // namespace tavoren
