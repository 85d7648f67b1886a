// Restart record of the SFE shells: ElemMeca's part, the point states, the thickness
// (element record or nodal), then the conditions of the three edges. The thickness is
// written with 17 significant digits, so that a restart gives it back exactly; a record
// whose words do not read as written stops the run.

#include <iostream>
#include <string>

#include "elements/sfe/SfeMembT.h"
#include "frame/GardePrecision.h"
#include "frame/Verif.h"
#include "kinematics/DeformationSfe1.h"

void SfeMembT::Ecriture_base_info(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "SfeMembT::::Ecriture_base_info(ostream& sort,const int cas)"
                                     << " cas= " << cas << std::endl);
  ElemMeca::Ecriture_bas_inf(sort, cas);
  lesPtMecaInt.Ecriture_base_info(sort, cas);
  const Epai* e = donnee_specif.epais;
  if (cas == 1) {
    if (e != nullptr) {
      GardePrecision p(sort, 17);
      sort << "\n epaisStockeDansElement " << " epaisseur0= " << e->epaisseur0 << " epaisseur_t= " << e->epaisseur_t
           << " epaisseur_tdt= " << e->epaisseur_tdt;
    }
    else
      sort << "\n epaisStockeAuxNoeuds ";
    sort << " CL= ";
    if (CondLim_partagees())
      sort << " 0 ";
    else {
      sort << " 1 ";
      for (int k = 1; k <= 3; k++) sort << NomTypeCL((*tabTypeCL)(k)) << " " << (*vplan)(k);
    }
  }
  else if (e != nullptr) {
    GardePrecision p(sort, 17);
    sort << "\n 1 epaisseur_tdt= " << e->epaisseur_tdt;
  }
  else
    sort << "\n 0 ";
}

void SfeMembT::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "SfeMembT::::Lecture_base_info(istream& ent,const "
                                     << "Tableau<Noeud  *> * tabMaillageNoeud,const int cas)"
                                     << " cas= " << cas << std::endl);
  ElemMeca::Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  std::string mot;
  if (cas == 1) {
    // the node table was read again: the own triangle's table follows it
    Remplit_noeuds_facette();
    ConstTabDdl();
    lesPtMecaInt.Lecture_base_info(ent, 1);
    // the thickness: a word that is neither form belongs to another record
    ent >> mot;
    if (mot == "epaisStockeDansElement") {
      if (donnee_specif.epais == nullptr) donnee_specif.epais = new Epai;
      Epai& e = *donnee_specif.epais;
      ent >> mot >> e.epaisseur0 >> mot >> e.epaisseur_t >> mot >> e.epaisseur_tdt;
    }
    else if (mot == "epaisStockeAuxNoeuds") {
      delete donnee_specif.epais;
      donnee_specif.epais = nullptr;
    }
    else
      Erreur_lecture("epaisStockeDansElement ou epaisStockeAuxNoeuds", mot);
    // the edge conditions
    ent >> mot;
    if (mot != "CL=") Erreur_lecture("CL=", mot);
    int propres = -1;
    ent >> propres;
    if (!ent || (propres != 0 && propres != 1)) Erreur_lecture("0 ou 1 apres CL=", "?");
    if (propres == 1) {
      Tables_CL_propres();
      for (int k = 1; k <= 3; k++) {
        ent >> mot;
        (*tabTypeCL)(k) = Id_nomTypeCL(mot);
        ent >> (*vplan)(k);
      }
    }
    else
      Tables_CL_partagees();
    // the strain computer reads the element's current tables
    DefSfe().RenseigneCondLim(*tabTypeCL, *vplan);
  }
  else {
    lesPtMecaInt.Lecture_base_info(ent, 2);
    int avec_epaisseur = -1;
    ent >> avec_epaisseur;
    if (!ent || (avec_epaisseur != 0 && avec_epaisseur != 1)) Erreur_lecture("0 ou 1", "?");
    if (avec_epaisseur == 1) {
      if (donnee_specif.epais == nullptr)
        donnee_specif.epais =
            new Epai(Element::epaisseur_defaut, Element::epaisseur_defaut, Element::epaisseur_defaut);
      Epai& e = *donnee_specif.epais;
      ent >> mot >> e.epaisseur_tdt;
      e.epaisseur_t = e.epaisseur_tdt;
    }
  }
  if (donnee_specif.epais != nullptr) DefSfe().Change_epaisseur(*donnee_specif.epais);
  KV_VERIF(ent, "\n *** erreur de lecture de l'element SFE " << num_elt << " du maillage " << num_maillage
                    << ": la donnee est incomplete ou illisible "
                    << "\n SfeMembT::Lecture_base_info(..." << std::endl);
}

void SfeMembT::Erreur_lecture(const std::string& attendu, const std::string& lu) const
{
  KV_ARRET("\n *** erreur de lecture de l'element SFE " << num_elt << " du maillage " << num_maillage
                                                       << ": on attendait " << attendu << " et on lit " << lu
                                                       << "\n SfeMembT::Lecture_base_info(..." << std::endl);
}
