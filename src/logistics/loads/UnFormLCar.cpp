/*
 * Shows a load's invoiced clients and the items of the client under the cursor, as a master and
 * detail pair of queries. An accepted code fills EditCargaNumero, whose change calls MostrarCarga;
 * that opens QClientes, and its scroll event opens QItens for the current client. Both queries are
 * limited to the session's company, and m_carga carries the load number between them.
 */
#include "UnFormLCar.h"

#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"

#include <QLineEdit>

namespace tavoren {

// QItens matches items to invoices by number, series, company and client together, so equal
// numbers in another series do not mix. Its left joins keep items whose product has no segment or
// brand.
TFormLCar::TFormLCar(QWidget* parent)
    : TFormBase(parent),
      QClientes("select distinct cliparcod, pardes from nf join cli on cliparcod = nfparcod join par on parcod = "
                "cliparcod where nfpvcarcod = :0 and nfempparcod = :1 order by cliparcod"),
      QItens("select nfinfnum, nfinfserie, nfippcod, nfipprocod, proref, cast(substr(trim(coalesce(segdes, '') || ' ' "
             "|| coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '')), 1, 254) as varchar(254)) as descricao, "
             "nfipuveun, nfiqtde from nf join nfi on nfinfnum = nfnum and nfinfserie = nfserie and nfinfempparcod = "
             "nfempparcod and nfinfparcod = nfparcod join pro on procod = nfipprocod left join seg on segcod = "
             "prosegcod left join marcas on marcascod = promarcascod left join sseg on ssegcod = nfipuvessegcod where "
             "nfpvcarcod = :0 and nfparcod = :1 and nfempparcod = :2 order by nfinfnum, nfinfserie, nfipprocod"),
      DsClientes(&QClientes, false), DsItens(&QItens, false)
{
    QClientes.Name = QStringLiteral("QClientes");
    QItens.Name = QStringLiteral("QItens");
    Componentes.Construir(AreaCliente(), DeclaracaoFormLCar(), {{"clientes", &DsClientes}, {"itens", &DsItens}});
    setWindowTitle(QStringLiteral("Listagem de Carregamentos"));
    // The lookup creates this field by name, not through a member pointer, so it can be found only
    // after Construir has run.
    EditCargaNumero = findChild<QLineEdit*>(QStringLiteral("EditCargaNumero"));
    // The old items are closed first, so an empty client list leaves no items of the previous
    // client on screen.
    QClientes.AfterScroll = [this](TDataSet& d) {
        QItens.Close();
        if (d.Active() && !d.IsEmpty())
            QItens.Open(QVariantList{m_carga, d[u"cliparcod"].AsInteger(), Sessao().Empresa});
    };
    // The code check fills the load's number only for a load it accepts, and clears it otherwise.
    connect(EditCargaNumero, &QLineEdit::textChanged, this, [this](const QString& numero) {
        // The number field acts as the accepted signal, while the code is read from EditCarga:
        // with 12 accepted the call gets 12, with the number cleared it gets 0.
        MostrarCarga(numero.trimmed().isEmpty() ? 0 : EditCarga->text().trimmed().toInt());
    });
}

void TFormLCar::FormShow()
{
    TFormBase::FormShow();
    setWindowTitle(QStringLiteral("Listagem de Carregamentos - [") + Sessao().Login.toUpper() + u']');
}

void TFormLCar::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(nullptr, Key, Shift, this, nullptr);
}

void TFormLCar::MostrarCarga(int Carga)
{
    // Stored before QClientes opens, because the scroll handler reads m_carga to open the items.
    m_carga = Carga;
    QItens.Close();
    QClientes.Close();
    if (Carga > 0)
        QClientes.Open(QVariantList{Carga, Sessao().Empresa});
}

} // namespace tavoren
