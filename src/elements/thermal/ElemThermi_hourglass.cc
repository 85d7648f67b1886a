// Hourglass control of a thermal element by internal elements of the same geometry and
// interpolation, on the host's nodes and with the law given: kind 1 adds the internal
// element's response scaled by the coefficient; kind 2 the difference of two internal
// elements (the second of the host's own kind), its tangent taken once and kept.

#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "elements/thermal/ElemThermi.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"

namespace {

[[noreturn]] void Hourglass_thermi_non_defini(const char* operation)
{
  KV_ARRET("\n*** Erreur : cas de gestop, d'hourglass non defini !\n" << operation);
}

const ParaAlgoControle& Parametres_actifs_thermi()
{
  KV_VERIF(ParaGlob::param != nullptr && ParaGlob::param->ParaAlgoControleActifs() != nullptr,
           "\n *** erreur, pas de parametres de controle actifs pour le controle d'hourglass "
               << "\n ElemThermi::Cal_implicit_hourglass() \n");
  return *ParaGlob::param->ParaAlgoControleActifs();
}

// Work copies shared by every element (one evaluation at a time): the host's residual and
// tangent while an internal element of its kind computes in the same storage, and the
// results of the two internal elements.
struct TravailHourglassThermi
{
  Vecteur res_hote, r1, r2;
  Mat_pleine raid_hote, K1, K2;
};

TravailHourglassThermi& Travail_hourglass_thermi()
{
  static TravailHourglassThermi t;
  return t;
}

}  // namespace

void ElemThermi::Init_hourglass_comp(const ElemGeomC0&, const std::string& variante, LoiAbstraiteGeneral* loi,
                                     const BlocGen& bloc)
{
  const std::string& nom = bloc.Nom(1);
  if (!Type_Enum_StabHourglass_existe(nom))
  {
    std::cout << "\n erreur, le type " << nom << " de gestion d'hourglass n'existe pas !!";
    if (ParaGlob::NiveauImpression() > 5) std::cout << "\n ElemThermi::Init_hourglass_comp(...";
    std::cout << std::endl;
    Sortie(1);
  }
  const Enum_StabHourglass genre = Id_Nom_StabHourglass(nom.c_str());
  int nb = 0;
  switch (genre)
  {
    case STABHOURGLASS_PAR_COMPORTEMENT: nb = 1; break;
    case STABHOURGLASS_PAR_COMPORTEMENT_REDUIT: nb = 2; break;
    default: Hourglass_thermi_non_defini("\n ElemThermi::Cal_implicit_hourglass() \n");
  }
  // A first internal element of the host's own kind would compute in the host's storage
  // and overwrite the residual it is added to.
  KV_VERIF(variante != infos_annexes,
           "\n Erreur dans le choix d'un element interne utilise pour le blocage d'hourglass ****** "
               << "\n l'element : " << Nom_interpol(id_interpol) << " " << Nom_geom(id_geom) << " " << variante
               << " est du meme genre que l'element " << num_elt
               << " a stabiliser: il ne peut pas servir au blocage d'hourglass \n");
  type_hourglass = genre;
  coef_hourglass = bloc.Val(1);
  for (int i = 1; i <= elements_hourglass.Taille(); ++i)
  {
    delete elements_hourglass(i);
    elements_hourglass(i) = nullptr;
  }
  delete raideur_hourglass;
  raideur_hourglass = nullptr;
  elements_hourglass.Change_taille(nb, nullptr);
  for (int k = 1; k <= nb; ++k)
  {
    const std::string& var = (k == 1) ? variante : infos_annexes;
    const int numero = num_elt + (k == 1 ? 1000000 : 20000000);
    Element* e = Element::Choix_element(num_maillage, numero, id_geom, id_interpol, id_problem, var);
    ElemThermi* et = dynamic_cast<ElemThermi*>(e);
    if (et == nullptr)
    {
      delete e;
      std::cout << "\n Erreur dans le choix d'un element interne utilise pour le blocage d'hourglass ****** "
                << "\n l'element : " << Nom_interpol(id_interpol) << " " << Nom_geom(id_geom) << " " << var
                << " n'est pas present dans le programme ! " << std::endl;
      if (ParaGlob::NiveauImpression() > 5) std::cout << "\n \tElemThermi::Init_hourglass_comp(..." << std::endl;
      Sortie(1);
    }
    elements_hourglass(k) = et;
    Tableau<Noeud*>& tn = et->Tab_noeud();
    if (tn.Taille() != tab_noeud.Taille()) tn.Change_taille(tab_noeud.Taille());
    for (int n = 1; n <= tn.Taille(); ++n) tn(n) = tab_noeud(n);
    et->DefLoi(loi);
  }
}

void ElemThermi::Cal_implicit_hourglass()
{
  if (type_hourglass == STABHOURGLASS_NON_DEFINIE) return;
  if (type_hourglass != STABHOURGLASS_PAR_COMPORTEMENT && type_hourglass != STABHOURGLASS_PAR_COMPORTEMENT_REDUIT)
    Hourglass_thermi_non_defini("\n ElemThermi::Cal_implicit_hourglass() \n");
  const int nb = (type_hourglass == STABHOURGLASS_PAR_COMPORTEMENT) ? 1 : 2;
  KV_VERIF(elements_hourglass.Taille() >= nb && elements_hourglass(1) != nullptr &&
               elements_hourglass(nb) != nullptr,
           "\n *** erreur, l'element " << num_elt << " du maillage " << num_maillage
                                       << " demande un controle d'hourglass mais n'a pas d'element interne "
                                       << "(Init_hourglass_comp non appele)\n ElemThermi::Cal_implicit_hourglass() \n");
  const ParaAlgoControle& pa = Parametres_actifs_thermi();
  const double c = coef_hourglass;
  TravailHourglassThermi& w = Travail_hourglass_thermi();
  if (nb == 1)
  {
    const ResRaid rr = elements_hourglass(1)->Calcul_implicit(pa);
    w.K1 = *rr.raid;
    w.r1 = *rr.res;
    w.K1 *= c;
    w.r1 *= c;
    *raideur += w.K1;
    *residu += w.r1;
    return;
  }
  // the second internal element is of the host's kind: the host's residual and tangent
  // are kept aside while it computes in their storage
  w.res_hote = *residu;
  w.raid_hote = *raideur;
  if (raideur_hourglass == nullptr)
  {
    const ResRaid a = elements_hourglass(1)->Calcul_implicit(pa);
    w.r1 = *a.res;
    w.K1 = *a.raid;
    const ResRaid b = elements_hourglass(2)->Calcul_implicit(pa);
    w.r2 = *b.res;
    w.K2 = *b.raid;
    *residu = w.res_hote;
    *raideur = w.raid_hote;
    w.K1 -= w.K2;
    w.r1 -= w.r2;
    w.K1 *= c;
    w.r1 *= c;
    raideur_hourglass = new Mat_pleine(w.K1);
    *raideur += w.K1;
    *residu += w.r1;
    return;
  }
  w.r1 = *elements_hourglass(1)->CalculResidu_tdt(pa);
  w.r2 = *elements_hourglass(2)->CalculResidu_tdt(pa);
  *residu = w.res_hote;
  *raideur = w.raid_hote;
  w.r1 -= w.r2;
  w.r1 *= c;
  *residu += w.r1;
  *raideur += *raideur_hourglass;
}

void ElemThermi::Cal_explicit_hourglass(bool atdt)
{
  if (type_hourglass == STABHOURGLASS_NON_DEFINIE) return;
  if (type_hourglass != STABHOURGLASS_PAR_COMPORTEMENT) Hourglass_thermi_non_defini("");
  KV_VERIF(elements_hourglass.Taille() >= 1 && elements_hourglass(1) != nullptr,
           "\n *** erreur, l'element " << num_elt << " du maillage " << num_maillage
                                       << " demande un controle d'hourglass mais n'a pas d'element interne "
                                       << "(Init_hourglass_comp non appele)\n ElemThermi::Cal_explicit_hourglass(..\n");
  const ParaAlgoControle& pa = Parametres_actifs_thermi();
  TravailHourglassThermi& w = Travail_hourglass_thermi();
  w.r1 = atdt ? *elements_hourglass(1)->CalculResidu_tdt(pa) : *elements_hourglass(1)->CalculResidu_t(pa);
  w.r1 *= coef_hourglass;
  *residu += w.r1;
}

double ElemThermi::Energie_Hourglass()
{
  if (type_hourglass != STABHOURGLASS_PAR_COMPORTEMENT || elements_hourglass.Taille() < 1 ||
      elements_hourglass(1) == nullptr)
    return 0.;
  const EnergieThermi& e = elements_hourglass(1)->EnergieTotaleElement();
  return coef_hourglass * (e.EnergieElastique() + e.DissipationPlastique() + e.DissipationVisqueuse());
}
