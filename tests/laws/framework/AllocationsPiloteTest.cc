// The drivers of the mechanical law base allocate nothing per integration point once
// warm: every driver, Almansi and logarithmic, with invariants asked and with the thermal
// split. Counted by the global operator new that this folder's test program replaces
// (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>

#include "PiloteFixture.h"
#include "NombreAllocations.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "laws/thermal/ThermoDonnee.h"

using kvtest::nb_allocations;
using namespace pilotetest;

namespace {

class LoiThermique : public CompThermoPhysiqueAbstraite
{
 public:
  LoiThermique() : CompThermoPhysiqueAbstraite(LOI_ISO_THERMO, CAT_THERMO_PHYSIQUE, 4) {}
  void LectureDonneesParticulieres(UtilLecture*, LesCourbes1D&, LesFonctions_nD&) override {}
  void Affiche() const override {}
  void Lecture_base_info_loi(std::istream&, int, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override {}
  void Ecriture_base_info_loi(std::ostream&, int) override {}
  void Info_commande_LoisDeComp(UtilLecture&) override {}
  CompThermoPhysiqueAbstraite* Nouvelle_loi_identique() const override { return new LoiThermique(*this); }
  // no heat flux: these tests use the law for its thermal data only
  void Calcul_DfluxH_tdt(const double&, PtIntegThermiInterne&, const double&, DdlElement&, const Deformation&,
                         Tableau<CoordonneeB>&, Tableau<CoordonneeH>&, ThermoDonnee&, EnergieThermi&,
                         const EnergieThermi&, const Met_abstraite::Impli&) override
  {
  }
  void Cal_donnees_thermiques(const double&, SaveResul*, const Deformation&, const double&, Enum_dure,
                              ThermoDonnee& d) override
  {
    d.ChangeAlphaTLambdaCp(1e-5, 0., 0.);
  }
};

enum PiloteLoi { EXPLICITE_T, EXPLICITE_TDT, IMPLICITE, FLAMBAGE };

// One pass over the element's points with the driver.
void Passe(PiloteLoi p, LoiEssai& loi, Hexa& h, CompThermoPhysiqueAbstraite* loiTP, bool premier)
{
  const bool dila = loiTP != nullptr;
  for (int i = 1; i <= h.el.Nbi(); i++)
  {
    h.Point(i);
    switch (p)
    {
      case EXPLICITE_T:
        loi.Cal_explicit_t(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, nullptr, loiTP, dila, h.energ,
                           h.energ_t, premier);
        break;
      case EXPLICITE_TDT:
        loi.Cal_explicit_tdt(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, nullptr, loiTP, dila,
                             h.energ, h.energ_t, premier);
        break;
      case IMPLICITE:
        loi.Cal_implicit(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, h.d_jacobien, h.d_sigHH, h.pa,
                         nullptr, loiTP, dila, h.energ, h.energ_t, premier);
        break;
      case FLAMBAGE:
        loi.Cal_flamb_lin(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, h.d_jacobien, h.d_sigHH, h.pa,
                          nullptr, loiTP, dila, h.energ, h.energ_t, premier);
        break;
    }
  }
}

TEST(AllocationsPilote, NoneOnceWarm)
{
  LoiThermique loiTP;
  for (Enum_type_deformation type : {DEFORMATION_STANDART, DEFORMATION_LOGARITHMIQUE})
    for (bool dilatation : {false, true})
      for (PiloteLoi p : {EXPLICITE_T, EXPLICITE_TDT, IMPLICITE, FLAMBAGE})
        for (bool premier : {false, true})
        {
          Hexa h(type);
          h.pt.Change_statut_Invariants_contrainte(true);
          h.pt.Change_statut_Invariants_deformation(true);
          h.pt.Change_statut_Invariants_vitesseDeformation(true);
          LoiEssai loi(type);
          CompThermoPhysiqueAbstraite* tp = dilatation ? &loiTP : nullptr;
          Passe(IMPLICITE, loi, h, tp, true);
          Passe(p, loi, h, tp, premier);
          const long avant = nb_allocations;
          Passe(p, loi, h, tp, premier);
          EXPECT_EQ(nb_allocations - avant, 0)
              << Nom_type_deformation(type) << " dilatation " << dilatation << " pilote " << p << " premier "
              << premier;
        }
}

TEST(AllocationsPilote, TheCountSeesAColdElement)
{
  // the replaced operator new is the one in use: building an element allocates its storage
  const long avant = nb_allocations;
  Hexa h(DEFORMATION_STANDART);
  EXPECT_GT(nb_allocations, avant);
}

}  // namespace
