#ifndef ELEMENTTHERMIQUEFACTICE_H
#define ELEMENTTHERMIQUEFACTICE_H

// A test element kind of the thermal problem type, which is not a mechanical element: a
// two-node segment "POUT BIE1 THERMIQUE _thermique_factice" that reads its two node
// numbers, gives its nodes the positions (out of service) and the temperature as a thermal
// bar does, has no boundary and computes nothing. Enregistre() adds the kind to the element
// registry once per process.

#include "ElementFactice.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomSeg.h"

class ElementThermiqueFactice : public ElementFactice
{
 public:
  static constexpr const char* variante = "_thermique_factice";

  ElementThermiqueFactice(int mail, int num)
      : ElementFactice(mail, num, BIE1, POUT, THERMIQUE, variante, &Segment(), "ElementThermiqueFactice")
  {
  }
  void LectureDonneesParticulieres(UtilLecture* entree, Tableau<Noeud*>* tab) override
  {
    tab_noeud.Change_taille(2);
    for (int i = 1; i <= 2; ++i)
    {
      int k = 0;
      *entree->flot_donnee >> k;
      tab_noeud(i) = (*tab)(k);
    }
    ConstTabDdl();
  }
  void ConstTabDdl() override
  {
    for (int j = 1; j <= tab_noeud.Taille(); ++j)
    {
      Noeud& noe = *tab_noeud(j);
      for (int i = 1; i <= ParaGlob::Dimension() + 1; ++i)
      {
        const Enum_ddl d = i <= ParaGlob::Dimension() ? Enum_ddl(X1 + i - 1) : TEMP;
        if (noe.Existe_ici(d)) continue;
        Tableau<Ddl> ta(1, Ddl(d, 0., d == TEMP ? LIBRE : HSFIXE));
        noe.PlusTabDdl(ta);
      }
    }
  }
  const Tableau<ElFrontiere*>& Frontiere(bool) override { return tabb; }
  Element* Nevez_copie() const override { return new ElementThermiqueFactice(*this); }

  static void Enregistre()
  {
    static Constructeur c;
    static const bool fait = (Element::Enregistre_type(Element::NouvelleTypeElement(POUT, BIE1, THERMIQUE, &c, variante),
                                                       "ElementThermiqueFactice"),
                              true);
    (void)fait;
  }

 private:
  static GeomSeg& Segment()
  {
    static GeomSeg seg(1, 2, PTI_GAUSS);
    return seg;
  }
  class Constructeur : public Element::ConstrucElement
  {
   public:
    Element* NouvelElement(int mail, int num) override { return new ElementThermiqueFactice(mail, num); }
    bool Element_possible() override { return true; }
  };
};

#endif
