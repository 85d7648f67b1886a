#include "laws/thermal/CompThermoPhysiqueAbstraite.h"

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/CoordonneeB.h"
#include "mesh/Noeud.h"
#include "tensors/ordre2/TenseurHH.h"

CompThermoPhysiqueAbstraite::CompThermoPhysiqueAbstraite() = default;

CompThermoPhysiqueAbstraite::CompThermoPhysiqueAbstraite(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie,
                                                         int dimension_loi)
  : LoiAbstraiteGeneral(id_compor, dimension_loi, id_categorie, SIG11)
{
}

CompThermoPhysiqueAbstraite::CompThermoPhysiqueAbstraite(const std::string& nom, Enum_categorie_loi_comp id_categorie,
                                                         int dimension_loi)
  : LoiAbstraiteGeneral(nom, dimension_loi, id_categorie, SIG11)
{
}

CompThermoPhysiqueAbstraite::CompThermoPhysiqueAbstraite(const CompThermoPhysiqueAbstraite& a)
  : LoiAbstraiteGeneral(a), thermo_dependant(a.thermo_dependant)
{
  if (a.saveResul_en_cours != nullptr)
  {
    save_copie = a.saveResul_en_cours->Nevez_SaveResul();
    saveResul_en_cours = save_copie;
  }
}

CompThermoPhysiqueAbstraite::~CompThermoPhysiqueAbstraite() { delete save_copie; }

void CompThermoPhysiqueAbstraite::Grandeur_particuliere(bool, List_io<TypeQuelconque>&, SaveResul*,
                                                        std::list<int>&)
{
}

void CompThermoPhysiqueAbstraite::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>&) const {}

double CompThermoPhysiqueAbstraite::Norme_carree(const CoordonneeB& aB, const TenseurHH& gijHH)
{
  const int dim = aB.Dimension();
  double n = 0.;
  for (int i = 1; i <= dim; ++i)
    for (int j = 1; j <= dim; ++j)
      n += gijHH(i, j) * aB(i) * aB(j);
  return n;
}

double CompThermoPhysiqueAbstraite::Inverse_pas_de_temps(double dt)
{
  if (std::fabs(dt) >= ConstMath::trespetit)
    return 1. / dt;
  if (dt < 0.)
    std::cout << "\n le pas de temps est négatif !! ";
  return ConstMath::tresgrand;
}

void CompThermoPhysiqueAbstraite::Activ_donnees(Tableau<Noeud*>& noeuds)
{
  if (!thermo_dependant)
    return;
  const int nb = noeuds.Taille();
  for (int i = 1; i <= nb; ++i)
  {
    KV_VERIF(noeuds(i)->Existe_ici(TEMP), "\n erreur: la variable temperature n'existe pas "
                                             << " il n'est pas possible d'utiliser une loi thermodependante "
                                             << " il manque sans doute des donnees !!! "
                                             << "\n CompThermoPhysiqueAbstraite::Activ_donnees(...");
    noeuds(i)->Met_en_service(TEMP);
  }
}
