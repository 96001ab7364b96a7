<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="kinds" tilewidth="77" tileheight="77" tilecount="10" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="tiles" value="fixture/rooftop"/>
  </properties>
  <image width="77" height="77" source="kinds/rooftop.svg"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="tiles" value="rooftops/brick"/>
  </properties>
  <image width="77" height="77" source="kinds/brick.svg"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="tiles" value="rooftops/girder"/>
  </properties>
  <image width="77" height="77" source="kinds/girder.svg"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="tiles" value="rooftops/walkway"/>
  </properties>
  <image width="77" height="77" source="kinds/walkway.svg"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="solid" type="bool" value="false"/>
   <property name="tiles" value="rooftops/wall"/>
  </properties>
  <image width="77" height="77" source="kinds/wall.svg"/>
 </tile>
 <tile id="5">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="tiles" value="foundry/plate"/>
  </properties>
  <image width="77" height="77" source="kinds/plate.svg"/>
 </tile>
 <tile id="6">
  <properties>
   <property name="solid" type="bool" value="false"/>
   <property name="tiles" value="foundry/soot"/>
   <property name="beams" type="int" value="4"/>
   <property name="pillars" type="int" value="7"/>
   <property name="varied" type="float" value="0.16"/>
   <property name="variants" type="int" value="8"/>
  </properties>
  <image width="77" height="77" source="kinds/soot.svg"/>
 </tile>
 <tile id="20">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="tiles" value="yards/deck"/>
  </properties>
  <image width="77" height="77" source="kinds/deck.svg"/>
 </tile>
 <tile id="21">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="tiles" value="yards/gantry"/>
  </properties>
  <image width="77" height="77" source="kinds/gantry.svg"/>
 </tile>
 <tile id="22">
  <properties>
   <property name="solid" type="bool" value="false"/>
   <property name="tiles" value="yards/plating"/>
  </properties>
  <image width="77" height="77" source="kinds/plating.svg"/>
 </tile>
</tileset>
